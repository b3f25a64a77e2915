# The folder picture of the file-type folder rows (categories and extension
# folders in the details view): the result rows' folder drawing, medium size.
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
set(MARK "")
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/images/resultrows/folder.svg"
               "${CMAKE_CURRENT_BINARY_DIR}/svg/resultviews/img_MediumFolder.svg" @ONLY)
set(rv_out "${CMAKE_CURRENT_BINARY_DIR}/Res/Resources/img_MediumFolder.png")
ag_render_svg("${CMAKE_CURRENT_BINARY_DIR}/svg/resultviews/img_MediumFolder.svg" "${rv_out}" 48 48)
list(APPEND image_files "${rv_out}")
string(APPEND qrc_entries "    <file alias=\"Resources/img_MediumFolder.png\">${rv_out}</file>\n")
unset(MARK)
unset(rv_out)
