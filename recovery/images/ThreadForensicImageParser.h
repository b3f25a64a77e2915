#pragma once
// Loads a forensic image off the UI thread: resets the global parser, hands
// it the image and builds the read index over every segment or fragment
// file. The drive list is not touched here (the user-interface thread walks
// it without a lock): on FinishImageParse the receiver calls
// AddParsedImageToDriveList on its own thread, which puts the image's disk
// or volumes on the list.
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <cstdint>

class ThreadForensicImageParser : public QThread {
    Q_OBJECT
public:
    explicit ThreadForensicImageParser(QObject* parent = nullptr);
    ~ThreadForensicImageParser() override;

    void StartParse(uint32_t kind, const QString& path);

    // The parse of a logical (cloud) image: the cloud-image reader registers
    // it at start-up (null: such images are not parsed here).
    // The second function puts the parsed logical image on the drive list.
    using LogicalImageParse = void (*)(const QString& path);
    using LogicalImageListing = void (*)();
    static void SetLogicalImageParse(LogicalImageParse parse, LogicalImageListing listing = nullptr);

    // The nodes of the image the last job loaded, on the drive list; earlier
    // image nodes are freed (and the selected source with them). The caller's
    // thread must own the drive list; never while a job runs.
    void AddParsedImageToDriveList();

signals:
    void FinishImageParse(bool bStopFlag);
    void OnMaxProgressForParseImage(unsigned long value);
    void OnProgressValueForParseImage(unsigned long value);
    void OnProgressInfoForParseImage(QString text);
    void SetMaxProgress(unsigned long value);
    void SetProgress(unsigned long value);

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_wait;
    QString m_path;
    uint32_t m_kind = 0;
    bool m_relayConnected = false;
};
