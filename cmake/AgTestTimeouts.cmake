# Time limits of every CTest test, in seconds, in this one place.
#
# A limit is at least twenty times the test's time on an idle machine and
# four times its time on two busy cores (taskset -c 0,1 while a build runs
# on the whole machine), so that a CI machine of two cores that builds
# something else at the same time still passes; the default covers every
# test of up to three seconds. Tests above it are listed with the times
# they were measured at. Fixture scripts (fixture_NAME) are measured with
# an empty fixture folder, their slowest case.
set(AG_TEST_TIMEOUT_DEFAULT 60)

set(AG_TEST_TIMEOUTS
  fuzz_video_mp4_box     240  #  9.6 s alone (mostly the kernel zeroing the profiles' bitsets); 60 s was seen beside three builds
  fuzz_video_mp4_nal     240  # 27-40 s at load 16 (every seed walked from memory, the walk reading through a window source)
  fuzz_video_mp4_aac     240  # 28 s at load 16 (the AAC split and the frame scanners over every seed)
  fuzz_video_asf         120  # 14.7 s alone (both header searches over every seed's first MiB)
  fuzz_video_own_tables  120  #  3.9 s alone (each repaired movie written to a file and checked)
  #                             idle     two busy cores
  fuzz_ntfs_volume       240  #  7.1 s   57.9 s
  fuzz_cloud_image       240  # 18 s on a machine under load 18 (each input written to a file)
  fuzz_photo_jpeg_walk   180  #  7.9 s on two cores under load 22 (each input written to a file)
  tst_photo_jpeg_repair  300  # 40 s on two cores under load 24 (djpeg, jpeginfo, exiftool as oracles; 30 shared photos)
  tst_ntfs_scan          240  # 11.4 s   42.6 s
  tst_disk_probe         240  # 21 s alone on a machine under load 25 (drive lists of many images)
  tst_images_containers  180  #  6.1 s   24.4 s
  tst_platform_devices   180  #  6.8 s    7.8 s
  tst_fat_deep           180  #  7.9 s   28.5 s
  tst_container_forms    120  #  5.0 s   23.9 s
  tst_vm_partitions      180  #  21 probe runs over two 64 MiB disks in seven forms
  tst_vm_folder_search    60  #  a few walks of a small temporary tree
  tst_app_datetime       90  #  4.1 s   17.5 s
  tst_theme_stylesheets  90  #  2.3 s   14.2 s (widgets scale worst under load)
  tst_mainwindow_shell   600  #  124 s beside the whole suite on 15 cores (28-page window built three times, 250 scripted page changes)
  # one theme at one scale of every page in English and German (and at 1.0 every English page walked
  # for controls without a name): 200 s alone, 277-300 s each beside the whole suite on 15 cores
  gallery_Light_1.0      900
  gallery_Light_1.5      900
  gallery_Dark_1.0       900
  gallery_Dark_1.5       900
  gallery_Vibrant_1.0    900
  gallery_Vibrant_1.5    900
  gallery_fennolite      180  #  6.2 s beside other builds (load 15 on 8 cores); 165 windows under the sanitizers
  # the keyboard check of every page at 1.5 in English, German and Japanese (no pictures written):
  keys_ambergleam        900  #  73 s at load 10 on 15 cores, 70 s on two cores (194 pages walked three times)
  keys_corvidane         120  #  3.2 s at load 10, 3.9 s on two cores (60 windows, two repair runs)
  tst_a11y_atspi         300  # 25 s at load 20 (the program started once under the sanitizers, over AT-SPI)
  tst_corvidane_atspi    300  # 8 s alone (the program started once under the sanitizers, two repairs with a sample)
  tst_fennolite_keys     300  # 20 s alone (the program started once under the sanitizers, two repairs, a save)
  tst_a11y_keyboard_atspi 400 # 22 s alone (the program started once under the sanitizers, a scan and a save by keys)
  # in German and in Japanese at scale 1.5, each the program started once under the sanitizers:
  tst_a11y_keyboard_de   300  # 11.9 s   16.1 s (a Tab ring and a scan by keys)
  tst_a11y_keyboard_ja   300  # 12.7 s   15.1 s
  tst_fennolite_keys_de  120  #  2.9 s    4.8 s (a Tab ring and the About box)
  tst_fennolite_keys_ja  120  #  3.4 s    4.8 s
  tst_corvidane_keys_de  120  #  2.7 s    4.1 s (a Tab ring and the Exit question)
  tst_corvidane_keys_ja  120  #  2.5 s    3.8 s
  fuzz_fat_volume         90  #  2.1 s   14.3 s
  tst_imaging_thread     240  #  5.3 s on two busy cores; 13 s beside the suite on 7 cores with the test code unoptimised
  tst_photo_raw          120  #  12 s on two busy cores
  fuzz_video_flv         120  #  11 s on two busy cores
  tst_found_list_stress   90  #  4.5 s   17.1 s
  tst_results_rows       120  #  3.9 s    7.0 s (5,000-row fills under the sanitizers)
  tst_results_lists      300  # 15 s alone at load 12; over 60 s while a thread-checker run and a build shared the machine
  tst_ntfs_clusters       90  #  3.1 s   12.4 s
  # ==== NTFS saver ====
  tst_save_ntfs          300  # 58 s with the machine at load 20 on 8 cores (no idle time to be had)
  # ==== end of NTFS saver ====
  # ==== preview window ====
  tst_preview_entry      240  # 37 s with the machine at load 14 (a result page built per table row)
  tst_preview_thumbs     180  # 14 s with the machine at load 14 (a 100 MiB file read for its thumbnail)
  tst_preview_pictures   120  # three images scanned and every picture previewed
  # ==== end of preview window ====
  # ==== media preview ====
  tst_media_player       120  #  1-5 s; a clip played through GStreamer
  tst_preview_media      180  #  5 s; a result page per table row, a clip played
  # ==== end of media preview ====
  # ==== document, PDF and archive preview ====
  fixture_preview_documents  300  # 24 s (three LibreOffice runs, a ZIP of 100,005 entries)
  tst_preview_documents      120  #  6 s (a ZIP of 100,005 entries listed, a run at its 3 s limit)
  tst_preview_docs_ui        600  # LibreOffice converts three documents, its first run sets up a profile
  # ==== end of document, PDF and archive preview ====
  tst_signature_probe     90  #  4.4 s   12.9 s
  tst_e2e_scans          600  # ten scans through the main window, six of them with a save (~30 s on a shared machine)
  tst_forensic_report    300  # 25 s with the machine shared by several builds (three saves, PDF painting, pdftotext)
  tst_case_engine        300  # 21 s on two cores under load 17 (64 MiB images at four levels; ewfverify, ewfexport, mmls)
  tst_case_wizard        180  # 6.8 s under load 3 (two cases through the pages, a 64 MiB E01 verified, ewfverify, ewfinfo)
  tst_recover_questions  120  # 15 s with the machine shared by several builds (geometry at three scales)
  tst_recover_options     90  #  8 s with the machine shared by several builds
  tst_results_acceptance 300  # ~16 s CPU (20,000-file NTFS image: 10,000-row fills and searches under the sanitizers)
  tst_results_search     240  # ~16 s CPU (every hit of an NTFS image revealed under the sanitizers)
  tst_save_fat           120  #  ~8 s   11.3 s (tsk_recover runs, 16 MiB images copied under the sanitizers)
  tst_scaninfo           600  # ~60 s (seven round trips, 3,000 damaged files, sixteen probe round trips, 1,200 damaged parts of four readers)
  tst_scaninfo_page      180  #  7.9 s (two scans saved from a page and loaded on a new one)
  tst_saved_scan_bounds  900  # ~110 s beside a build (nine readers' raised sizes, forty damaged NTFS scans: ~100 probe runs)
  tst_resume_page         90  #  4.1 s
  tst_recover_acceptance 300  # eight images saved whole by the probe and compared with the kit
  # ==== Btrfs reader ====
  tst_btrfs_scan         300  # ~16 s CPU; 52 s with the machine shared by several builds (128 MiB images scanned deep)
  fixture_btrfs-images   180  #  7.3 s
  # ==== end of Btrfs reader ====
  # Fixture scripts, from an empty fixture folder.
  fixture_carving_media      180  #  8.9 s
  # ==== preview engine ====
  tst_preview_copies     180  # 21 s with the machine shared by several builds (six NTFS scans, tsk_recover runs)
  # ==== end of preview engine ====
  fixture_carving_raw        180  #  1.9 s
  fixture_container-forms    180  #  ~4 s   10.0 s
  fixture_vm-partition-disks 180  #  ~6 s: two 64 MiB disks converted to seven forms, eleven dynamic disks
  fixture_disk-images        180  #  5.9 s    7.2 s
  fixture_exfat_images       180  #  1.7 s    8.8 s
  fixture_fat_images         180  #  5.8 s    9.1 s
  fixture_images-containers  180  #  7.1 s   10.6 s
  fixture_ntfs-images        180  #  6.4 s   12.6 s
  # ext reader
  fixture_ext-images         600  # ~85 s with the machine busy (mke2fs, e2fsck, debugfs, fls per image)
  tst_ext_scan               300  # 17 s under the sanitizers on a busy machine
  fuzz_ext_volume            300  # 12-16 s under load 20 on 8 cores (each mutation of the seed whose file claims 2^63 bytes reads to the 4 MiB cap)
  fixture_hfs-images         900  # 32 s (one fls/icat run per file of the written volumes)
  fuzz_hfs_volume            300  # 12.8 s
  # ext deep scan: remains of older volumes and carving
  fixture_ext-remains        300  # ~3 s idle (mke2fs, mkfs.vfat, mkntfs, debugfs)
  fixture_ext-fuse           300  # ~8 s idle (two fuse2fs mounts per image, fls, icat)
  tst_ext_remains            300  # ~3 s under the sanitizers (three deep scans of small images)
  # ext volumes cut short
  fixture_ext-truncated      300  # 23-41 s with the machine at load 20 (mke2fs, then istat and icat per file)
  tst_ext_truncated          240  # 12-19 s with the machine at load 20 (eight probe scans under the sanitizers)
  # ==== optical discs ====
  fixture_optical-images     600  # 24 s (one isoinfo run per file of each listing)
  fuzz_iso_volume            300
  fixture_optical-namesets   600  # 35 s at load 30 on 8 cores (xorriso, tsk_recover and fls per image)
  tst_optical_namesets       180  # seven scans of 2-8 MB images, each file read back, under the sanitizers
  # UDF on optical discs
  fixture_udf-images         300  # ~30 s idle, 37 s at load 25 (newfs_udf and udfclient at three block sizes, mkudffs, sfdisk, 7z, the writer)
  tst_optical_udf            300  # scans of small images and three probe recovers under the sanitizers
  fuzz_udf_volume            300
  fixture_udf-oldvolumes     180  #  2.6 s idle (the writer, four volumes)
  tst_optical_udfold         300  #  6.2 s under the sanitizers (16 scans of an 8 MB image and a probe recover)
  fixture_hfs-discs          300  # ~22 s idle (genisoimage, xorriso, hls/hcopy and fls/icat per file)
  tst_optical_hfsdisc        300  # scans of two small images and two probe recovers under the sanitizers
  tst_hfs_remains            300  # three deep scans and a probe recover under the sanitizers
  tst_hfs_recover            300  # 11.8 s with other builds running (seven probe recovers, hcopy per file)
  tst_hfs_bareproof          120  #  3.3 s (four probe drive lists)
  # ==== size finders of pictures, camera raw files and audio ====
  fixture_carving_finders    600  # 16 s; 40 s with the machine shared by several builds (ffmpeg, ImageMagick)
  fixture_carving_finders_raw 180  #  1.9 s
  tst_carving_finders        120  #  0.8 s; 2.8 s busy
  tst_carving_finders_image  180  #  3.9 s with PhotoRec; 10.6 s busy
  fuzz_carving_finders       300  #  4.9 s; 23 s busy (every finder on each seed and mutation)
  # ==== end of size finders ====
  # ==== video repair engine ====
  fixture_video_repair       300  # 10 s idle; ffmpeg encodes 16 clips of 3 s
  tst_video_repair           600  # 22 s idle (about 60 probe runs, ffprobe and ffmpeg as oracles)
  fixture_video_mp4_rebuild  300  # 29 s idle, alone on two cores (ffmpeg at one thread per clip, one clip after another)
  fixture_video_mp4_settings 660  # 63 s idle, the same alone on two cores (ffmpeg encodes every setting and its sample, then the damaged copies)
  fixture_video_mp4_layout   200  # 7.6 s on two cores at load 6 (ffmpeg encodes seven short recordings and their samples)
  # run as five tests side by side (tests/video_engine/CMakeLists.txt); the whole took 781 s on two cores
  # beside the photo acceptance test, 770 s in the suite on two cores
  tst_video_mp4_rebuild_settings1  1500  # 209 s on two cores, beside another share (a third of the settings table's rows, each through the probe, ffprobe and ffmpeg as oracles)
  tst_video_mp4_rebuild_settings2  1500  # 206 s
  tst_video_mp4_rebuild_settings3  1500  # 210 s
  tst_video_mp4_rebuild_references 600  #  72 s on two cores, beside another share (the rebuilds with a reference)
  tst_video_mp4_rebuild     900  # 117 s on two cores, beside another share (every other function)
  # ==== end of video repair engine ====
  # ==== size finders of video containers and HEIC ====
  fixture_carving_video      600  # 12 s idle; ffmpeg encodes 15 short clips
  fixture_carving_video_raw  180  #  1 s
  tst_carving_video          180  #  5 s idle, 21 s busy (ffprobe and exiftool as oracles)
  tst_carving_video_image    300  # 8 s busy: probe carve and PhotoRec over a 6 MiB image
  # ==== end of video finders ====
  # ==== size finders of documents, archives and data files ====
  fixture_carving_documents  1800  # 72 s beside the whole suite, 220 s with the machine shared by several builds (ten LibreOffice conversions in three chains)
  tst_carving_documents      120  #  0.9 s beside the whole suite
  tst_carving_documents_image 300  #  3 s beside the whole suite (PhotoRec over the image)
  # ==== end of document size finders ====
  # NAS arrays, LVM2, dynamic disks
  tst_raid_read              240  # 13 s under the sanitizers (every missing-member set of 35 shapes)
  tst_raid_search            600  # 26 s at load 15 (ten searches over 64 MiB sets, two through the probe, each set read whole)
  tst_raid_dialogs           180  # 5.1 s at load 19 (a search over a 64 MiB RAID 5 set through the run dialog, a stopped big search)
  tst_nas_probe              180  #  8 s (the probe run five times over four 11 MiB member disks)
  tst_nas_drive_list         180  #  9 s (six sets of member disks written and listed)
  tst_nas_sets               240  # 11 s (RAID 10, partitioned, nested and Btrfs sets written and listed eleven times)
  tst_nas_extents            120  #  2.6 s (six sets of NAS member disks listed, 30 read shapes)
  # ==== BitLocker ====
  tst_bitlocker              300  # 20 s at load 14 (about fifty key stretches, nine 100 MiB volumes decrypted and hashed)
  tst_e2e_bitlocker          300  # 19 s at load 14 (a 34 MiB volume encrypted, four unlocks, one scan through the window)
  tst_bitlocker_probe        900  # 132 s at load 14: about twenty 100-128 MiB volumes decrypted by the probe, two scans and two recovers
  tst_home_bitlocker_image_check 300  # nine unlocks (password stretches) of 100 MiB volumes and a 34 MiB volume written
  tst_e2e_bitlocker_resume   300  # a 34 MiB volume encrypted, one probe scan, three resumes through the window
  # ==== end of BitLocker ====
  # ==== lost-volume search ====
  fixture_lost-volumes       300  # 38 s (seven file systems made, two copies of a 227 MiB disk, xorriso and mkapfs, fragmented NTFS, 4 KiB FAT32)
  tst_lostvol_images         600  # the probe's search run about twenty times over three disks, scans, fls
  tst_lostvol_thread         300  # five searches of the fixture disks on the search thread
  tst_lostvol_page           300  # three searches of the fixture disk behind the partition page
  tst_lostvol_mft            120  # eight loads of a 50 MiB sparse disk and one MFT test each
  tst_lostpart_file          300  # three probe searches of the fixture disks with their saved files loaded back
  fuzz_lostvol_search        300  # the search over random and seeded images
  # ==== end of lost-volume search ====
  # ==== saved cloud and encrypted APFS scans ====
  tst_cloud_saved_scan       240  # 17 s at load 20 (fourteen probe scans, recovers and loads of cloud images)
  tst_apfs_crypto            240  # 19 s at load 20 (key stretches, four encrypted volumes scanned, saved and loaded by the probe)
  # ==== end of saved cloud and encrypted APFS scans ====
  # ==== video repair program ====
  gallery_corvidane      300  # 14 s alone (load 12); 495 pictures in three processes under the sanitizers
  tst_corvidane_window   180  # 1.5 s alone; ten runs of the real engine over small videos
  tst_corvidane_startup  180  # 4.5 s alone; four program starts under Xvfb
  # ==== end of video repair program ====
  tst_photo_engine       180  # 11 s alone (a photo that claims 65500 x 65500 decoded at an eighth)
  tst_photo_heif         240  # 12.7 s alone, 19 s beside three other tests (12-megapixel phone photos decoded by heif-convert)
  tst_photo_accept_peers 900  # 150 s on two cores beside a fixture's encodes (292 photos and variants through the pass; djpeg, heif-convert, exiftool as peers)
  tst_photo_accept       450  #  85 s on two cores beside a fixture's encodes (the other functions: scan damage, samples, own segments)
  tst_photo_metadata     240  # 14 s alone (49 damaged photos through the pass, exiftool as oracle)
  # close to the default limit beside the whole suite on 15 cores
  fixture_raid-md5       300  #  49 s (the kernel's md driver in a guestfish appliance under TCG)
  tst_learned_types_rule 180  #  24.5 s
  tst_found_index        240  #  15.9 s; 18 s beside the suite on 7 cores with the test code unoptimised
)

# ag_test_timeout(NAME OUT_VAR): the limit of test NAME.
function(ag_test_timeout name out)
  set(limit ${AG_TEST_TIMEOUT_DEFAULT})
  list(FIND AG_TEST_TIMEOUTS "${name}" at)
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET AG_TEST_TIMEOUTS ${at} limit)
  endif()
  if(AG_TSAN)
    # The thread checker runs code several times slower than the address
    # checker that the limits above were measured under.
    math(EXPR limit "${limit} * 4")
  endif()
  set(${out} ${limit} PARENT_SCOPE)
endfunction()
