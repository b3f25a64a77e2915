<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Not changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
