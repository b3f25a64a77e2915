# Check boxes, branch arrows and header sort arrows of the result trees and
# lists, one set per theme folder; check boxes are drawn at twice their
# 12 x 12 size.
#   theme|box fill|box edge|hover edge|checked fill|check sign|branch arrow|branch arrow (coloured trees)
set(treemarks_themes
  "Light|#FFFFFF|#8A8F99|#285BB7|#285BB7|#FFFFFF|#5F6670|#2471AB"
  "Dark|#2B2B2B|#8C8C8C|#67C2FF|#3A86D8|#FFFFFF|#BDBDBD|#DBDBDB"
  "Rainbow|#FFFFFF|#7A8FC4|#01A9FF|#01A9FF|#FFFFFF|#E2EAFF|#FFFFFF")
set(treemarks_src "${CMAKE_CURRENT_SOURCE_DIR}/images/treemarks")
foreach(row IN LISTS treemarks_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 theme)
  list(GET cols 1 box_fill)
  list(GET cols 2 box_edge)
  list(GET cols 3 hover_edge)
  list(GET cols 4 checked_fill)
  list(GET cols 5 check_sign)
  list(GET cols 6 arrow)
  list(GET cols 7 arrow_coloured)
  set(svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/treemarks/${theme}")
  # name = drawing : fill : edge : sign : width : height
  set(pictures
    "SelectResultCheckBox=check-checked:${checked_fill}:${checked_fill}:${check_sign}:24:24"
    "SelectResultCheckBoxHover=check-checked:${checked_fill}:${hover_edge}:${check_sign}:24:24"
    "UnSelectResultCheckBox=check-unchecked:${box_fill}:${box_edge}:${box_edge}:24:24"
    "UnSelectResultCheckBoxHover=check-unchecked:${box_fill}:${hover_edge}:${hover_edge}:24:24"
    "PartiallyResultCheckBox=check-partial:${box_fill}:${checked_fill}:${checked_fill}:24:24"
    "PartiallyResultCheckBoxHover=check-partial:${box_fill}:${hover_edge}:${checked_fill}:24:24"
    "BranchClosed=branch-closed:none:none:${arrow}:16:16"
    "BranchOpen=branch-open:none:none:${arrow}:16:16"
    # Sort arrows of the tree headers (the headers are dark in every theme).
    "up_arrow=sort-up:none:none:#E6E6E6:16:16"
    "down_arrow=sort-down:none:none:#E6E6E6:16:16")
  if(theme STREQUAL "Rainbow")
    # The coloured trees of the other pages; the closed _LVS arrow is drawn
    # with the menus.
    list(APPEND pictures
      "BranchClosed_RFI=branch-closed:none:none:${arrow_coloured}:16:16"
      "BranchOpen_RFI=branch-open:none:none:${arrow_coloured}:16:16"
      "BranchOpen_LVS=branch-open:none:none:${arrow_coloured}:16:16")
  endif()
  foreach(pic IN LISTS pictures)
    string(REPLACE "=" ";" kv "${pic}")
    list(GET kv 0 name)
    list(GET kv 1 entry)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 drawing)
    list(GET parts 1 FILL)
    list(GET parts 2 EDGE)
    list(GET parts 3 SIGN)
    list(GET parts 4 w)
    list(GET parts 5 h)
    configure_file("${treemarks_src}/${drawing}.svg" "${svg_dir}/img_${name}.svg" @ONLY)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/Res/${theme}/img_${name}.png")
    ag_render_svg("${svg_dir}/img_${name}.svg" "${out}" ${w} ${h})
    list(APPEND image_files "${out}")
    string(APPEND qrc_entries "    <file alias=\"Res/${theme}/img_${name}.png\">${out}</file>\n")
  endforeach()
endforeach()
