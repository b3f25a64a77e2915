# Pictures of the lost-partition pages: the row icons of the partition tree
# (the searched source and a found partition) and the Extensive Partition
# Search icon. The Light and Dark folders hold one pair; the Rainbow folder
# holds one pair per flow that leads to the partition list, told apart by a
# badge and an accent colour. Drawn at three times their size at scale 1.
#   theme|body|edge|accent
set(lostparts_themes
  "Rainbow|#E9F3FF|#3E5F8A|#01A9FF"
  "Dark|#D9D9D9|#4A4A4A|#67C2FF"
  "Light|#FFFFFF|#5B6B82|#026FF3")
set(lostparts_src "${CMAKE_CURRENT_SOURCE_DIR}/images/lostpartitions")

# lostparts_picture(folder theme name template size)
function(lostparts_picture folder theme name template size)
  set(svg "${CMAKE_CURRENT_BINARY_DIR}/svg/lostpartitions/${folder}/${theme}/${name}.svg")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${folder}/${theme}/${name}.png")
  configure_file("${lostparts_src}/${template}" "${svg}" @ONLY)
  ag_render_svg("${svg}" "${out}" ${size} ${size})
  set(image_files ${image_files} "${out}" PARENT_SCOPE)
  set(qrc_entries "${qrc_entries}    <file alias=\"${folder}/${theme}/${name}.png\">${out}</file>\n" PARENT_SCOPE)
endfunction()

# Badges in the right-hand corner of the 26 x 26 drawing, by flow.
#   flow|accent|badge
set(lostparts_flows
  "|#01A9FF|"
  "VM|#8E6BFF|<rect x=\"17\" y=\"1\" width=\"8\" height=\"6\" rx=\"1\" fill=\"#8E6BFF\"/><rect x=\"19\" y=\"7\" width=\"4\" height=\"1.4\" fill=\"#8E6BFF\"/>"
  "RAID|#00C6A7|<rect x=\"16\" y=\"1\" width=\"3\" height=\"6\" fill=\"#00C6A7\"/><rect x=\"19.5\" y=\"1\" width=\"3\" height=\"6\" fill=\"#00C6A7\"/><rect x=\"23\" y=\"1\" width=\"2.5\" height=\"6\" fill=\"#00C6A7\"/>"
  "RFI|#B07CFF|<circle cx=\"21\" cy=\"4\" r=\"3.2\" fill=\"none\" stroke=\"#B07CFF\" stroke-width=\"1.4\"/><circle cx=\"21\" cy=\"4\" r=\"1\" fill=\"#B07CFF\"/>"
  "Imaging|#2DB7D6|<path d=\"M17 5 h5 l-2 -2 M22 5 l-2 2\" fill=\"none\" stroke=\"#2DB7D6\" stroke-width=\"1.4\" stroke-linecap=\"round\"/>"
  "Forensic|#5B8F6A|<circle cx=\"20\" cy=\"3.6\" r=\"2.6\" fill=\"none\" stroke=\"#5B8F6A\" stroke-width=\"1.3\"/><line x1=\"22\" y1=\"5.6\" x2=\"24.5\" y2=\"8\" stroke=\"#5B8F6A\" stroke-width=\"1.4\" stroke-linecap=\"round\"/>"
  "Resume|#E39A2D|<path d=\"M17.5 1.5 v6 l5 -3 z\" fill=\"#E39A2D\"/>")

foreach(row IN LISTS lostparts_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 theme)
  list(GET cols 1 BODY)
  list(GET cols 2 EDGE)
  list(GET cols 3 ACCENT)
  set(BADGE "")
  lostparts_picture(Res ${theme} img_SearchDrive search-drive.svg 78)
  lostparts_picture(Res ${theme} img_LostVolume lost-volume.svg 78)
  lostparts_picture(Res ${theme} img_Extensive extensive.svg 72)
endforeach()

# The Vibrant theme's pictures per flow.
set(BODY "#E9F3FF")
set(EDGE "#3E5F8A")
foreach(flow_row IN LISTS lostparts_flows)
  string(REPLACE "|" ";" fcols "${flow_row}")
  list(GET fcols 0 flow)
  if(flow STREQUAL "")
    continue()
  endif()
  list(GET fcols 1 ACCENT)
  list(GET fcols 2 BADGE)
  if(flow STREQUAL "VM")
    set(drive_name img_VMSearchDrive)
    set(volume_name img_VMLostVolume)
    set(folder Res)
  elseif(flow STREQUAL "RAID")
    set(drive_name img_RAIDVolume)
    set(volume_name img_RAIDLostVolume)
    set(folder RAID)
  elseif(flow STREQUAL "RFI")
    set(drive_name img_DriveRFI)
    set(volume_name img_LostVolumeROI)
    set(folder Res)
  elseif(flow STREQUAL "Imaging")
    set(drive_name img_DriveImageCreate)
    set(volume_name img_LostVolumeImaging)
    set(folder Res)
  elseif(flow STREQUAL "Forensic")
    set(drive_name img_ForensicVolume)
    set(volume_name img_ForensicLostVolume)
    set(folder Res)
  else()
    set(drive_name img_SearchDriveResume)
    set(volume_name img_LostVolumeResume)
    set(folder Res)
  endif()
  lostparts_picture(${folder} Rainbow ${drive_name} search-drive.svg 78)
  lostparts_picture(${folder} Rainbow ${volume_name} lost-volume.svg 78)
endforeach()

# The partition page's search animation: 13 frames of a platter whose
# read sweep turns by a thirteenth each frame while the partition map beside
# it fills, per theme (the Vibrant theme's folder is "Vibrant" here), drawn
# at twice their 350 x 140 size.
#   folder|platter|edge|track|accent|empty bar
set(lostparts_frame_themes
  "Vibrant|#E9F3FF|#3E5F8A|#9DB8D9|#01A9FF|#C9D8EA"
  "Dark|#D9D9D9|#4A4A4A|#A9A9A9|#67C2FF|#6A6A6A"
  "Light|#FFFFFF|#5B6B82|#C3CCDA|#026FF3|#DDE3EC")
foreach(frame_row IN LISTS lostparts_frame_themes)
  string(REPLACE "|" ";" fcols "${frame_row}")
  list(GET fcols 0 frame_theme)
  list(GET fcols 1 BODY)
  list(GET fcols 2 EDGE)
  list(GET fcols 3 TRACK)
  list(GET fcols 4 ACCENT)
  list(GET fcols 5 frame_empty)
  foreach(frame RANGE 1 13)
    math(EXPR ANGLE "(${frame} - 1) * 360 / 13")
    # The bars found so far: none in the first frame, all four from the tenth.
    math(EXPR frame_lit "(${frame} - 1) * 4 / 9")
    foreach(bar RANGE 1 4)
      if(bar LESS_EQUAL frame_lit)
        set(BAR${bar} "${ACCENT}")
      else()
        set(BAR${bar} "${frame_empty}")
      endif()
    endforeach()
    set(svg "${CMAKE_CURRENT_BINARY_DIR}/svg/lostpartitions/RecoverAnimation/${frame_theme}/${frame}.svg")
    set(out "${CMAKE_CURRENT_BINARY_DIR}/RecoverAnimation/LostVolume/${frame_theme}/${frame}.png")
    configure_file("${lostparts_src}/search-frame.svg" "${svg}" @ONLY)
    ag_render_svg("${svg}" "${out}" 700 280)
    list(APPEND image_files "${out}")
    string(APPEND qrc_entries "    <file alias=\"RecoverAnimation/LostVolume/${frame_theme}/${frame}.png\">${out}</file>\n")
  endforeach()
endforeach()

# The back button of the lost-partition pages: normal, hover and pressed,
# per theme, drawn at three times their 65 x 25 size.
#   theme|edge|accent
foreach(back_row IN ITEMS "Rainbow|#FFFFFF|#00D7FF" "Dark|#FFFFFF|#67C2FF" "Light|#5B6B82|#026FF3")
  string(REPLACE "|" ";" bcols "${back_row}")
  list(GET bcols 0 back_theme)
  list(GET bcols 1 back_edge)
  list(GET bcols 2 back_accent)
  foreach(back_state IN ITEMS "Normal|0|${back_edge}" "Hover|0.25|${back_accent}" "Pressed|0.5|${back_accent}")
    string(REPLACE "|" ";" scols "${back_state}")
    list(GET scols 0 back_suffix)
    list(GET scols 1 FILL_OPACITY)
    list(GET scols 2 STROKE)
    if(back_suffix STREQUAL "Normal")
      set(back_suffix "")
    endif()
    set(FILL "${back_accent}")
    set(name img_LostScreenBack${back_suffix})
    set(svg "${CMAKE_CURRENT_BINARY_DIR}/svg/lostpartitions/Res/${back_theme}/${name}.svg")
    set(out "${CMAKE_CURRENT_BINARY_DIR}/Res/${back_theme}/${name}.png")
    configure_file("${lostparts_src}/back-button.svg" "${svg}" @ONLY)
    ag_render_svg("${svg}" "${out}" 195 75)
    list(APPEND image_files "${out}")
    string(APPEND qrc_entries "    <file alias=\"Res/${back_theme}/${name}.png\">${out}</file>\n")
  endforeach()
endforeach()
