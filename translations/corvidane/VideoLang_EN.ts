<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="en">
<context>
    <name>corvidane::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Corvidane </source>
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
    <message>
        <source>Learn More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvidane::BackConfirmDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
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
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Files already added to list will be skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample video</source>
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
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder</source>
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
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvidane::StopDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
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
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltran Corvidane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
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
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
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
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Photo</source>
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
        <source>Repair Process Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Partly repaired</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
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
        <source> Size (MB)</source>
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
        <source>  Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvidane::repairFinishDialog</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Repair process completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
