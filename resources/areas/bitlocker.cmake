# Pictures of the BitLocker unlock dialog: the lock beside the key entry,
# the show-password button (characters hidden and shown), the key-file
# browse button (normal and hover) and, under Vibrant, the radio indicators
# (Dark and Light take those of the recover area). One drawing each with the
# colours of every theme filled in at configure time.
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
#   theme|lock body|lock edge|key|button face|button line|mark|hover face|hover mark|radio face|radio dot
set(bitlocker_themes
  "Rainbow|#C9D2EE|#46557F|#FFD27A|#46557F|#8090C0|#FFFFFF|#6A7FD0|#FFD27A|#46557F|#FFD27A"
  "Dark|#9A9A9A|#E0E0E0|#E6C27C|#4A4A4A|#6E6E6E|#E0E0E0|#5A5A5A|#67C2FF||"
  "Light|#D5DAE4|#44506A|#2F6FD0|#FFFFFF|#8A93A6|#44506A|#E3E7EE|#2F6FD0||")
set(bitlocker_src "${CMAKE_CURRENT_SOURCE_DIR}/images/bitlocker")
foreach(bitlocker_row IN LISTS bitlocker_themes)
  string(REPLACE "|" ";" bitlocker_cols "${bitlocker_row}")
  list(GET bitlocker_cols 0 bitlocker_theme)
  list(GET bitlocker_cols 1 BL_BODY)
  list(GET bitlocker_cols 2 BL_EDGE)
  list(GET bitlocker_cols 3 BL_KEY)
  set(bitlocker_svg "${CMAKE_CURRENT_BINARY_DIR}/svg/bitlocker/${bitlocker_theme}")
  configure_file("${bitlocker_src}/lock.svg" "${bitlocker_svg}/img_BitlockerPassword.svg" @ONLY)
  list(GET bitlocker_cols 4 BL_FACE)
  list(GET bitlocker_cols 5 BL_LINE)
  list(GET bitlocker_cols 6 BL_MARK)
  configure_file("${bitlocker_src}/eye-closed.svg" "${bitlocker_svg}/img_PasswordEcho.svg" @ONLY)
  configure_file("${bitlocker_src}/eye-open.svg" "${bitlocker_svg}/img_PasswordNormal.svg" @ONLY)
  configure_file("${bitlocker_src}/browse.svg" "${bitlocker_svg}/img_Browse.svg" @ONLY)
  list(GET bitlocker_cols 7 BL_FACE)
  list(GET bitlocker_cols 8 BL_MARK)
  configure_file("${bitlocker_src}/browse.svg" "${bitlocker_svg}/img_BrowseHover.svg" @ONLY)
  # Drawn at twice or three times their on-screen size at scale 1.0.
  set(bitlocker_pics "Res|img_BitlockerPassword|168|168" "OtherOptions|img_PasswordEcho|66|66"
                     "OtherOptions|img_PasswordNormal|66|66" "Res|img_Browse|75|66" "Res|img_BrowseHover|75|66")
  if(bitlocker_theme STREQUAL "Rainbow")
    list(GET bitlocker_cols 9 BL_FACE)
    list(GET bitlocker_cols 10 BL_MARK)
    set(BL_LINE "#8090C0")
    configure_file("${bitlocker_src}/radio-on.svg" "${bitlocker_svg}/img_RadioButtonOn.svg" @ONLY)
    configure_file("${bitlocker_src}/radio-off.svg" "${bitlocker_svg}/img_RadioButtonOff.svg" @ONLY)
    list(APPEND bitlocker_pics "Res|img_RadioButtonOn|28|28" "Res|img_RadioButtonOff|28|28")
  endif()
  foreach(bitlocker_pic IN LISTS bitlocker_pics)
    string(REPLACE "|" ";" bitlocker_kv "${bitlocker_pic}")
    list(GET bitlocker_kv 0 bitlocker_folder)
    list(GET bitlocker_kv 1 bitlocker_name)
    list(GET bitlocker_kv 2 bitlocker_w)
    list(GET bitlocker_kv 3 bitlocker_h)
    set(bitlocker_out "${CMAKE_CURRENT_BINARY_DIR}/${bitlocker_folder}/${bitlocker_theme}/${bitlocker_name}.png")
    ag_render_svg("${bitlocker_svg}/${bitlocker_name}.svg" "${bitlocker_out}" ${bitlocker_w} ${bitlocker_h})
    list(APPEND image_files "${bitlocker_out}")
    string(APPEND qrc_entries
      "    <file alias=\"${bitlocker_folder}/${bitlocker_theme}/${bitlocker_name}.png\">${bitlocker_out}</file>\n")
  endforeach()
endforeach()
