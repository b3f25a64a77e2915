#pragma once
// Loads a forensic image off the UI thread: resets the global parser, hands
// it the image, builds the read index over every segment or fragment file,
// and puts the image's disk or volumes on the drive list.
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
    using LogicalImageParse = void (*)(const QString& path);
    static void SetLogicalImageParse(LogicalImageParse parse);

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
