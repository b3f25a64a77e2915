# Pictures of the lab-service offers and of the update windows. Included by
# resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
#   the lab picture (one for every theme), drawn at its on-screen size twice
set(lab_src "${CMAKE_CURRENT_SOURCE_DIR}/images/lab")
set(lab_out "${CMAKE_CURRENT_BINARY_DIR}/Resources/img_BigLabService.png")
ag_render_svg("${lab_src}/lab-service.svg" "${lab_out}" 211 217)
list(APPEND image_files "${lab_out}")
string(APPEND qrc_entries "    <file alias=\"Resources/img_BigLabService.png\">${lab_out}</file>\n")
#   theme|phone|disc|edge|arrow (the Vibrant phone lives in "Vibrant", the
#   update pictures in "Rainbow")
set(lab_themes
  "Rainbow|Vibrant|#FFFFFF|#7D8CC4|#B8C3EA|#FFFFFF"
  "Dark|Dark|#FFFFFF|#505050|#7FA6E6|#FFFFFF"
  "Light|Light|#3C4150|#DCE6F5|#4B7BD6|#2F55A8")
foreach(lab_row IN LISTS lab_themes)
  string(REPLACE "|" ";" lab_cols "${lab_row}")
  list(GET lab_cols 0 lab_theme)
  list(GET lab_cols 1 lab_phone_folder)
  list(GET lab_cols 2 LAB_PHONE)
  list(GET lab_cols 3 LAB_DISC)
  list(GET lab_cols 4 LAB_EDGE)
  list(GET lab_cols 5 LAB_ARROW)
  set(lab_svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/lab/${lab_theme}")
  configure_file("${lab_src}/phone.svg" "${lab_svg_dir}/img_PhoneNo.svg" @ONLY)
  set(lab_phone_out "${CMAKE_CURRENT_BINARY_DIR}/Services/${lab_phone_folder}/img_PhoneNo.png")
  ag_render_svg("${lab_svg_dir}/img_PhoneNo.svg" "${lab_phone_out}" 17 20)
  list(APPEND image_files "${lab_phone_out}")
  string(APPEND qrc_entries "    <file alias=\"Services/${lab_phone_folder}/img_PhoneNo.png\">${lab_phone_out}</file>\n")
  configure_file("${lab_src}/software-update.svg" "${lab_svg_dir}/software-update.svg" @ONLY)
  foreach(lab_product IN ITEMS DataRecovery ZudevOrorudod)
    set(lab_update_out "${CMAKE_CURRENT_BINARY_DIR}/Res/${lab_theme}/img_${lab_product}SoftwareUpdate.png")
    ag_render_svg("${lab_svg_dir}/software-update.svg" "${lab_update_out}" 490 355)
    list(APPEND image_files "${lab_update_out}")
    string(APPEND qrc_entries "    <file alias=\"Res/${lab_theme}/img_${lab_product}SoftwareUpdate.png\">${lab_update_out}</file>\n")
  endforeach()
endforeach()
