#!/usr/bin/env bash
# Makes the small media files the tests read, with Debian's ffmpeg, into FOLDER (emptied
# first). What each must hold follows from how it is made:
#   programme.mpg      MPEG-2 programme stream of 90 s: 64x48 video, 2 250 frames at 25
#                      per second; AC-3 at 192 000 b/s (stream 1), MP2 at 224 000 b/s
#                      (stream 2)
#   little_longer.wav  90,01 s of 48 000 Hz 16-bit mono PCM (4 320 480 samples): 768 000
#                      b/s (stream 0); 2 250,25 frames, so 2 251 whole frames
#   short.wav          0,2 s of the same: 5 frames, less than a second
#   opus.mkv           Matroska, 2 s of video and Opus (stream 1), whose bit rate
#                      Matroska does not state
#   silent.mpg         2 s of MPEG-2 video without audio
#   notes.txt          text, no media
# Usage: make_media_files.sh FOLDER
set -euo pipefail
folder=$1
rm -rf "$folder" && mkdir -p "$folder" && cd "$folder"
ff() { ffmpeg -nostdin -hide_banner -loglevel error "$@"; }
video() { echo -f lavfi -i "testsrc=size=64x48:rate=25:duration=$1"; }
sine() { echo -f lavfi -i "sine=frequency=$1:sample_rate=48000:duration=$2"; }
# shellcheck disable=SC2046
ff $(video 90) $(sine 440 90) $(sine 880 90) -map 0:v -map 1:a -map 2:a \
  -c:v mpeg2video -b:v 40k -c:a:0 ac3 -b:a:0 192k -c:a:1 mp2 -b:a:1 224k -f vob programme.mpg
# shellcheck disable=SC2046
ff $(sine 440 90.01) -c:a pcm_s16le little_longer.wav
# shellcheck disable=SC2046
ff $(sine 440 0.2) -c:a pcm_s16le short.wav
# shellcheck disable=SC2046
ff $(video 2) $(sine 440 2) -c:v mpeg2video -c:a libopus -b:a 64k opus.mkv
# shellcheck disable=SC2046
ff $(video 2) -c:v mpeg2video -an -f vob silent.mpg
echo 'Länge: 90 Minuten' >notes.txt
