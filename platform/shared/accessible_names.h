// What a screen reader learns of each control of a dialog described in
// shell/dialog_layout.h, as the window system's accessibility layer gives it for the
// standard controls, for every front end that draws its own controls and must tell a
// screen reader the same: the control's name, the text that labels it and the group
// box it stands in. Texts are Windows-1252, like the layout's; a front end converts them.
//
// - A control with a caption of its own (a button, a group box, a text) is named by it,
//   without its mnemonic marks. A radio button whose caption another radio button of
//   the dialog shares ("Bytes", "Bits") is named after its group box as well:
//   "Audio-Datenrate: Bytes".
// - A field (a combo box) is named by its label: the text that stands before it on its
//   line; where there is none, by the group box it stands in. A label's closing colon
//   is not part of the name: "Sicherheitsreserve (%) :" names "Sicherheitsreserve (%)".
//   A field without a label right of another field of its group box holds that field's
//   unit: "max. Datenmenge: Einheit".
#ifndef VIDOMAT_PLATFORM_SHARED_ACCESSIBLE_NAMES_H
#define VIDOMAT_PLATFORM_SHARED_ACCESSIBLE_NAMES_H

#include "shell/dialog_layout.h"

#include <cstdint>
#include <string>

constexpr int32_t no_control = -1;

// The index of the innermost group box that control `index` stands in (its top edge
// inside the box), or no_control.
int32_t accessible_group_box(const DialogLayout& dialog, uint32_t index);
// The index of the text that labels control `index` (a combo box): the nearest text left
// of it whose line it shares, or no_control.
int32_t accessible_label(const DialogLayout& dialog, uint32_t index);
// The control whose name a field takes, for the relation "labelled by": its label, else
// its group box; no_control for every control that is not a field, or has neither.
int32_t accessible_labelled_by(const DialogLayout& dialog, uint32_t index);
// The name of control `index`, "" when it has none (an icon).
std::string accessible_name(const DialogLayout& dialog, uint32_t index);
// A caption as a screen reader says it: without mnemonic marks ("&&" stays one "&").
std::string accessible_caption(const char* caption);

#endif
