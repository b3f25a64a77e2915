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
        <source>Repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracted</source>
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
