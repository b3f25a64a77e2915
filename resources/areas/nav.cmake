# Pictures of the navigation panel, its "More ..." popup and the action bar,
# drawn from a few templates with the colours of every theme filled in at
# configure time. Option pictures are drawn at twice their 24 x 24 size.
set(nav_src "${CMAKE_CURRENT_SOURCE_DIR}/images/nav")

# Option glyphs (24-unit strokes): base|folder (Res or Forensic)|path
set(nav_glyphs
  "WhatToRecover|Res|M6 3h8l4 4v14H6z M14 3v4h4 M9 12h6 M9 16h6"
  "RecoverFrom|Res|M3 7h18v10H3z M6 14h3 M17 12h.01"
  "NonBooting|Res|M3 4h18v12H3z M9 20h6 M12 16v4 M9 8l6 5 M15 8l-6 5"
  "ResumeRecovery|Res|M12 4a8 8 0 1 0 8 8 M20 4v5h-5 M10 9l5 3-5 3z"
  "OnlineNAS|Res|M4 5h16v5H4z M4 13h16v5H4z M7 7.5h.01 M7 15.5h.01"
  "CreateImage|Res|M4 4h16v16H4z M12 8v8 M8 12h8"
  "RecoveryFromImage|Res|M12 3l9 5-9 5-9-5z M3 13l9 5 9-5"
  "Settings|Res|M12 8a4 4 0 1 0 0.01 0 M12 2v3 M12 19v3 M2 12h3 M19 12h3 M5 5l2 2 M17 17l2 2 M5 19l2-2 M17 7l2-2"
  "RawFormats|Res|M8 4H5v16h3 M16 4h3v16h-3 M10 9h4 M10 15h4"
  "VM|Res|M12 3l8 4v10l-8 4-8-4V7z M12 11v10 M4 7l8 4 8-4"
  "RAIDRecovery|Res|M3 4h18v4H3z M3 10h18v4H3z M3 16h18v4H3z"
  "OtherOptions|Res|M5 12h2 M11 12h2 M17 12h2"
  "ForensicCreateCase|Forensic|M3 6h7l2 2h9v11H3z M12 11v5 M9.5 13.5h5"
  "ForensicLoadImage|Forensic|M3 6h7l2 2h9v11H3z M12 16v-5 M9.5 13.5l2.5-2.5 2.5 2.5"
  "ForensicSettings|Forensic|M12 3l8 3v6c0 5-4 8-8 9-4-1-8-4-8-9V6z M9 12l2 2 4-4"
  "HashViewer|Forensic|M9 4L7 20 M17 4l-2 16 M4 9h16 M3 15h16"
  "ExamineCase|Forensic|M6 3h12v18H6z M9 12l2 2 4-4"
  "FileByHash|Forensic|M4 10a6 6 0 1 0 12 0a6 6 0 1 0-12 0 M15 15l6 6")

# theme|icon|selected icon|selected fill|selected opacity|boundary fill|boundary opacity|boundary edge|separator
#   |round top|round bottom|round edge|hover top|hover bottom|hover edge|small fill|small sign|small hover fill|small hover sign|small disabled sign
set(nav_themes
  "Rainbow|#FFFFFF|#FFFFFF|#FFFFFF|0.22|#FFFFFF|0.15|#FFFFFF|#FFFFFF|#77A8D3|#3B6FA1|#FFFFFF|#8DB9E0|#4A80B4|#FFFFFF|#3B4172|#FFFFFF|#5A66A8|#FFFFFF|#8A90B0"
  "Dark|#C8C8C8|#67C2FF|#67C2FF|0.22|#FFFFFF|0.06|#67C2FF|#6A6A6A|#4A4A4A|#2A2A2A|#7A7A7A|#5A5A5A|#333333|#67C2FF|#2A2A2A|#D0D0D0|#3A3A3A|#FFFFFF|#666666"
  "Light|#5A6070|#285BB7|#285BB7|0.15|#285BB7|0.08|#285BB7|#B8BCC6|#F7F8FA|#DCE1EA|#9AA5B8|#FFFFFF|#C9D6EE|#285BB7|#FFFFFF|#505868|#EEF3FB|#285BB7|#B0B4BC")

# The Vibrant round buttons of the action modes: name|folder|top|bottom
set(nav_round_vibrant
  "img_WhatsToRecoverStyledButton|Res|#A188B3|#5D6089"
  "img_RecoverFromStyledButton|Res|#5EB9B1|#4D5F83"
  "img_CreateImageStyledButton|Res|#95AC8B|#4785BF"
  "img_RecoveryStyledButton|Res|#77A8D3|#3B6FA1"
  "img_RecoveryFromImageStyledButton|Res|#AC89D1|#5B5886"
  "img_ResumeRecoveryStyledButton|Res|#CA83A4|#595C88"
  "img_VMStyledButton|Res|#869E63|#596844"
  "img_RAIDStyledButton|Res|#4992C8|#184E75"
  "img_LoadForensicImageStyledButton|Forensic|#9FC48B|#2C7565"
  "img_HashViewerStyledButton|Forensic|#A59CD2|#7493C4"
  "img_CreateCaseStyledButton|Forensic|#744B3F|#496B6D")

# The Vibrant bars of the "More ..." popup by page: name|folder|top|bottom
set(nav_popup_bars
  "img_WhatsToRecoverOtherOptions|Res|#907BA9|#404575"
  "img_RecoverFromOptions|Res|#4FADA8|#3B4274"
  "img_NonBootingMacOptions|Res|#259DB0|#2D3A66"
  "img_ResumeRecoveryOptions|Res|#B96F94|#3B4171"
  "img_CreateImageOptions|Res|#8EA47E|#2F70AF"
  "img_RecoveryFromImageOptions|Res|#9C7ACA|#3D4274"
  "img_GeneralOptions|Res|#6D8DBD|#3B4172"
  "img_RawFormatsOptions|Res|#C87973|#3A4172"
  "VirtualMachineMount|Res|#6B804E|#465431"
  "img_RAIDRecoveryOptions|Res|#226FA8|#103754"
  "img_ForensicSettingsOptions|Forensic|#509793|#175A52"
  "img_HashViewerOptions|Forensic|#988EC0|#6888B9"
  "img_ForensicLoadImageOptions|Forensic|#99BC85|#256558")

# Small buttons of the action bar: name|sign (24 units)|state (normal, hover, disabled)
set(nav_small
  "img_Pause|M8 7h3v10H8z M13 7h3v10h-3z|normal" "img_PauseHover|M8 7h3v10H8z M13 7h3v10h-3z|hover"
  "img_PauseDisable|M8 7h3v10H8z M13 7h3v10h-3z|disabled"
  "img_Resume|M9 7l8 5-8 5z|normal" "img_ResumeHover|M9 7l8 5-8 5z|hover"
  "img_Stop|M8 8h8v8H8z|normal" "img_StopHover|M8 8h8v8H8z|hover" "img_StopDisable|M8 8h8v8H8z|disabled")

function(nav_picture template svg_name folder theme out_name w h)
  set(svg "${CMAKE_CURRENT_BINARY_DIR}/svg/nav/${folder}/${theme}/${svg_name}.svg")
  configure_file("${nav_src}/${template}" "${svg}" @ONLY)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${folder}/${theme}/${out_name}.png")
  ag_render_svg("${svg}" "${out}" ${w} ${h})
  set(image_files ${image_files} "${out}" PARENT_SCOPE)
  set(qrc_entries "${qrc_entries}    <file alias=\"${folder}/${theme}/${out_name}.png\">${out}</file>\n" PARENT_SCOPE)
endfunction()

foreach(row IN LISTS nav_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 theme)
  list(GET cols 1 icon)
  list(GET cols 2 icon_selected)
  list(GET cols 3 selected_fill)
  list(GET cols 4 selected_opacity)
  list(GET cols 5 boundary_fill)
  list(GET cols 6 boundary_opacity)
  list(GET cols 7 boundary_edge)
  list(GET cols 8 separator)
  list(GET cols 9 round_top)
  list(GET cols 10 round_bottom)
  list(GET cols 11 round_edge)
  list(GET cols 12 hover_top)
  list(GET cols 13 hover_bottom)
  list(GET cols 14 hover_edge)
  list(GET cols 15 small_fill)
  list(GET cols 16 small_sign)
  list(GET cols 17 small_hover_fill)
  list(GET cols 18 small_hover_sign)
  list(GET cols 19 small_disabled)

  foreach(glyph IN LISTS nav_glyphs)
    string(REPLACE "|" ";" parts "${glyph}")
    list(GET parts 0 base)
    list(GET parts 1 folder)
    list(GET parts 2 GLYPH)
    set(FG "${icon}")
    set(BG "${selected_fill}")
    set(BG_OPACITY "0")
    nav_picture(option-icon.svg "img_${base}" ${folder} ${theme} "img_${base}" 48 48)
    set(FG "${icon_selected}")
    set(BG_OPACITY "${selected_opacity}")
    nav_picture(option-icon.svg "img_${base}Dark" ${folder} ${theme} "img_${base}Dark" 48 48)
  endforeach()

  set(FILL "${boundary_fill}")
  set(FILL_OPACITY "${boundary_opacity}")
  set(EDGE "${boundary_edge}")
  nav_picture(button-boundary.svg img_ButtonBoundary Res ${theme} img_ButtonBoundary 448 52)
  set(EDGE "${separator}")
  nav_picture(separator.svg img_OtherOptionsSeperator Res ${theme} img_OtherOptionsSeperator 2 128)

  foreach(small IN LISTS nav_small)
    string(REPLACE "|" ";" parts "${small}")
    list(GET parts 0 name)
    list(GET parts 1 GLYPH)
    list(GET parts 2 state)
    if(state STREQUAL "hover")
      set(BG "${small_hover_fill}")
      set(FG "${small_hover_sign}")
    elseif(state STREQUAL "disabled")
      set(BG "${small_fill}")
      set(FG "${small_disabled}")
    else()
      set(BG "${small_fill}")
      set(FG "${small_sign}")
    endif()
    nav_picture(small-button.svg ${name} Res ${theme} ${name} 48 48)
  endforeach()

  if(theme STREQUAL "Rainbow")
    foreach(round IN LISTS nav_round_vibrant)
      string(REPLACE "|" ";" parts "${round}")
      list(GET parts 0 name)
      list(GET parts 1 folder)
      list(GET parts 2 TOP)
      list(GET parts 3 BOTTOM)
      set(EDGE "#FFFFFF")
      nav_picture(round-button.svg ${name} ${folder} Rainbow ${name} 190 190)
      # Hovered: the gradient turned over.
      set(swap "${TOP}")
      set(TOP "${BOTTOM}")
      set(BOTTOM "${swap}")
      nav_picture(round-button.svg ${name}Dark ${folder} Rainbow ${name}Dark 190 190)
    endforeach()
    foreach(bar IN LISTS nav_popup_bars)
      string(REPLACE "|" ";" parts "${bar}")
      list(GET parts 0 name)
      list(GET parts 1 folder)
      list(GET parts 2 TOP)
      list(GET parts 3 BOTTOM)
      nav_picture(popup-bar.svg ${name} ${folder} Rainbow ${name} 292 128)
    endforeach()
  else()
    set(TOP "${round_top}")
    set(BOTTOM "${round_bottom}")
    set(EDGE "${round_edge}")
    nav_picture(round-button.svg img_StyledButton Res ${theme} img_StyledButton 190 190)
    set(TOP "${hover_top}")
    set(BOTTOM "${hover_bottom}")
    set(EDGE "${hover_edge}")
    nav_picture(round-button.svg img_StyledButtonDark Res ${theme} img_StyledButtonDark 190 190)
  endif()
endforeach()
