# Pictures of the menus, the result search box and the preview message label,
# one drawing each with the colours of every theme filled in at configure
# time; small buttons are drawn at twice their 14 x 14 size.
#   theme|preview folder|icon|icon hover|icon pressed|frame fill|frame edge|active edge|sheet fill|sheet line|sign
set(menus_search_preview_themes
  "Rainbow|Vibrant|#E2EAFF|#FFFFFF|#01A9FF|#4A5A88|#7A8FC4|#01A9FF|#6E7FB0|#E2EAFF|#E8A33A"
  "Dark|Dark|#ABABAB|#FFFFFF|#67C2FF|#2A2A2A|#5D5D5D|#67C2FF|#3A3A3A|#BFBFBF|#E0A030"
  "Light|Light|#616161|#285BB7|#1A3F80|#FFFFFF|#BDBDBD|#285BB7|#F4F4F4|#616161|#E09A28")
set(menus_search_preview_src "${CMAKE_CURRENT_SOURCE_DIR}/images/menus-search-preview")
foreach(row IN LISTS menus_search_preview_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 theme)
  list(GET cols 1 preview_folder)
  list(GET cols 2 icon)
  list(GET cols 3 icon_hover)
  list(GET cols 4 icon_pressed)
  list(GET cols 5 FILL)
  list(GET cols 6 edge)
  list(GET cols 7 active_edge)
  list(GET cols 8 sheet_fill)
  list(GET cols 9 sheet_line)
  list(GET cols 10 SIGN)
  set(svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/menus-search-preview/${theme}")
  set(BG "${FILL}")
  # name = drawing : picture colour : width x height
  set(pictures
    "img_FindIcon=find:${icon}:28:28" "img_FindIconHover=find:${icon_hover}:28:28" "img_FindIconPressed=find:${icon_pressed}:28:28"
    "img_FindNext=find-next:${icon}:28:28" "img_FindNextHover=find-next:${icon_hover}:28:28" "img_FindNextPressed=find-next:${icon_pressed}:28:28"
    "img_ClearIcon=clear:${icon}:28:28" "img_ClearIconHover=clear:${icon_hover}:28:28" "img_ClearIconPressed=clear:${icon_pressed}:28:28"
    "img_BranchClosed_LVS=branch-closed:${icon}:16:16"
    "img_SearchBoundry=search-frame:${edge}:220:28" "img_SearchBoundryHover=search-frame:${active_edge}:220:28")
  foreach(pic IN LISTS pictures)
    string(REPLACE "=" ";" kv "${pic}")
    list(GET kv 0 name)
    list(GET kv 1 entry)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 drawing)
    list(GET parts 1 FG)
    list(GET parts 2 w)
    list(GET parts 3 h)
    set(EDGE "${FG}")
    configure_file("${menus_search_preview_src}/${drawing}.svg" "${svg_dir}/${name}.svg" @ONLY)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/Res/${theme}/${name}.png")
    ag_render_svg("${svg_dir}/${name}.svg" "${out}" ${w} ${h})
    list(APPEND image_files "${out}")
    string(APPEND qrc_entries "    <file alias=\"Res/${theme}/${name}.png\">${out}</file>\n")
  endforeach()
  # Preview messages, drawn at twice their 128 x 128 size.
  set(FG "${sheet_line}")
  set(FILL "${sheet_fill}")
  foreach(pic IN ITEMS NoPreview=no-preview NoPreviewSupport=no-preview-support)
    string(REPLACE "=" ";" kv "${pic}")
    list(GET kv 0 name)
    list(GET kv 1 drawing)
    configure_file("${menus_search_preview_src}/${drawing}.svg" "${svg_dir}/preview-${name}.svg" @ONLY)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/Preview/${preview_folder}/${name}.png")
    ag_render_svg("${svg_dir}/preview-${name}.svg" "${out}" 256 256)
    list(APPEND image_files "${out}")
    string(APPEND qrc_entries "    <file alias=\"Preview/${preview_folder}/${name}.png\">${out}</file>\n")
  endforeach()
endforeach()
