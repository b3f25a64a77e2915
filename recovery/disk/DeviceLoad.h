#pragma once
// One device load: the sequence that the splash window's loading thread and
// the pages' reload threads run to rebuild the drive list (routing bytes
// cleared, disks and partitions listed, volumes merged, SMART refreshed).
// Runs on a worker thread; the caller swaps nothing itself.
void LoadDeviceLists();
