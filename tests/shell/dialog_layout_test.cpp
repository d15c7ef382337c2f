#include "shell/dialog_layout.h"

#include "platform/platform.h"
#include "shell/control_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

Ids controls_where(bool (*predicate)(const ControlLayout&)) {
    Ids ids;
    for (uint32_t i = 0; i < calculator_dialog.control_count; ++i) {
        if (predicate(calculator_dialog.controls[i])) {
            ids.push_back(calculator_dialog.controls[i].id);
        }
    }
    return ids;
}

bool is_auto_radio(const ControlLayout& control) {
    return control.control_class == class_button &&
           (control.style & button_type_mask) == button_auto_radio;
}

} // namespace

TEST(DialogLayout, RadioGroupsFollowTheGroupStyleInCreationOrder) {
    std::vector<Ids> groups;
    for (uint32_t i = 0; i < calculator_dialog.control_count; ++i) {
        const ControlLayout& control = calculator_dialog.controls[i];
        if (i == 0 || (control.style & style_group) != 0) {
            groups.emplace_back();
        }
        if (is_auto_radio(control)) {
            groups.back().push_back(control.id);
        }
    }
    std::vector<Ids> radio_groups;
    for (const Ids& group : groups) {
        if (!group.empty()) {
            radio_groups.push_back(group);
        }
    }
    const std::vector<Ids> expected = {
        {radio_dvd, radio_vcd, radio_svcd, radio_free}, {radio_frames, radio_time},
        {radio_max_size_bytes, radio_max_size_bits},    {radio_result_bytes, radio_result_bits},
        {radio_audio_bytes, radio_audio_bits},          {radio_video_bytes, radio_video_bits},
        {radio_reserve_bytes, radio_reserve_bits}};
    EXPECT_EQ(radio_groups, expected);
}

// What no behaviour test would notice: a control gone, a disabled control enabled (the
// SVCD choice stays closed to the user), a combo box without the extended style the
// window system gives it.
TEST(DialogLayout, ControlsNoBehaviourTestWouldMiss) {
    EXPECT_EQ(calculator_dialog.control_count, 43u);
    EXPECT_EQ(controls_where([](const ControlLayout& c) {
                  return c.id != -1 && (c.style & style_disabled) != 0;
              }),
              (Ids{radio_vcd, radio_svcd, field_chapters}));
    EXPECT_EQ(controls_where([](const ControlLayout& c) {
                  return (c.control_class == class_combo_box) != (c.extended_style == 0x10);
              }),
              Ids{});
}

TEST(DialogLayout, LookupAndWindows1252Captions) {
    ASSERT_NE(find_control(1002), nullptr);
    EXPECT_STREQ(find_control(1002)->caption, "L\xE4nge");
    EXPECT_STREQ(find_control(1008)->caption, "optimieren f\xFCr :");
    EXPECT_EQ(find_control(-1), nullptr); // the two texts have no id to find them by
    EXPECT_EQ(find_control(1191), nullptr);
}

// The front ends read their keys from the accelerator table: a virtual-key entry wants
// exactly its modifiers, a character entry its Control and Alt only.
TEST(DialogLayout, AcceleratorKeysFindTheirCommands) {
    struct Case {
        uint16_t key;
        bool virtual_key;
        uint8_t modifiers;
        uint32_t command;
    };
    const Case cases[] = {
        {virtual_key_return, true, 0, cmd_apply},
        {virtual_key_return, true, accelerator_shift, 0},
        {virtual_key_return, true, accelerator_alt, 0},
        {virtual_key_escape, true, 0, cmd_close},
        {virtual_key_escape, true, accelerator_control, 0},
        {'/', false, accelerator_alt, cmd_about},
        {'?', false, accelerator_alt | accelerator_shift, cmd_about},
        {'/', false, 0, 0},
        {'/', false, accelerator_alt | accelerator_control, 0},
        {'/', true, accelerator_alt, 0}, // a virtual key of that code is another key
        {'x', false, accelerator_alt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(accelerator_command(c.key, c.virtual_key, c.modifiers), c.command)
            << c.key << " virtual " << c.virtual_key << " modifiers " << int{c.modifiers};
    }
}

// The About box's controls decode as the front ends that draw it need them: the large
// icon, two texts, and OK as the default button.
TEST(DialogLayout, AboutBoxControlsDecode) {
    ASSERT_EQ(about_box.control_count, 4u);
    EXPECT_TRUE(about_box.classic);
    EXPECT_FALSE(calculator_dialog.classic);
    const ControlLayout& icon = about_box.controls[0];
    EXPECT_TRUE(control_is_icon(icon));
    EXPECT_EQ(icon.icon, resource_large_icon);
    for (const uint32_t i : {1u, 2u}) {
        EXPECT_FALSE(control_is_icon(about_box.controls[i]));
        EXPECT_EQ(about_box.controls[i].icon, 0u);
        EXPECT_EQ(control_kind(about_box.controls[i]), kind_inert);
    }
    EXPECT_TRUE(control_is_default_button(about_box.controls[3]));
    EXPECT_EQ(about_box.controls[3].id, about_ok);
    for (uint32_t i = 0; i < calculator_dialog.control_count; ++i) {
        EXPECT_FALSE(control_is_icon(calculator_dialog.controls[i]));
        EXPECT_FALSE(control_is_default_button(calculator_dialog.controls[i]));
    }
}

// A message box's buttons, default and icon follow the style's bits: the type, the
// default button (one beyond the last is the first) and the icon, each under its mask.
TEST(DialogLayout, MessageBoxesFollowTheirStyle) {
    struct Case {
        uint32_t style;
        MessageBoxIcon icon;
        std::vector<std::string> captions;
        std::vector<uint32_t> answers;
        uint32_t default_button;
        bool closable;
    };
    const std::vector<std::string> ok = {"OK"};
    const std::vector<std::string> yes_no = {"Ja", "Nein"};
    const Case cases[] = {
        {box_ok | box_task_modal, message_icon_none, ok, {answer_ok}, 0, true},
        {box_yes_no | box_icon_question | box_default_button2 | box_task_modal,
         message_icon_question,
         yes_no,
         {answer_yes, answer_no},
         1,
         false},
        {box_yes_no, message_icon_none, yes_no, {answer_yes, answer_no}, 0, false},
        {box_ok | box_default_button2, message_icon_none, ok, {answer_ok}, 0, true},
        {box_yes_no | 0x0200, message_icon_none, yes_no, {answer_yes, answer_no}, 0, false},
        {box_ok | 0x0010, message_icon_error, ok, {answer_ok}, 0, true},
        {box_ok | 0x0030, message_icon_warning, ok, {answer_ok}, 0, true}, // not the question
        {box_ok | 0x0040, message_icon_information, ok, {answer_ok}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        const MessageBoxLayout layout = message_box_layout(c.style);
        EXPECT_EQ(layout.icon, c.icon);
        std::vector<std::string> captions;
        std::vector<uint32_t> answers;
        for (uint32_t i = 0; i < layout.button_count; ++i) {
            captions.emplace_back(layout.buttons[i].caption);
            answers.push_back(layout.buttons[i].answer);
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(layout.default_button, c.default_button);
        EXPECT_EQ(layout.closable, c.closable);
    }
}
