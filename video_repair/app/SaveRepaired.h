#pragma once
// Saving the repaired copies: the copies of the ticked rows copied, in a
// thread of their own, into the folder the user chose or beside their
// sources, each under the first free name of its folder.
#include <QList>
#include <QStringList>
#include <QThread>

namespace corvidane {

// Copies files in a thread of its own: each pair (source, target) in order;
// a target that exists is never overwritten (the caller picks free names);
// each copy goes through repair::CopyIntoPlace, written and flushed in full
// before it takes its name.
class CopyThread : public QThread {
    Q_OBJECT
public:
    struct Item {
        QString source, target;
    };
    // A copy not made: its item, and why in the user's words (the system's
    // error where it gave one).
    struct Failure {
        int item = -1;
        QString reason;
    };
    void Start(const QList<Item>& items);
    QList<Failure> Failures() const { return m_failures; }

signals:
    void ProgressValue(unsigned int index);
    void ProgressFinish();

protected:
    void run() override;

private:
    QList<Item> m_items;
    QList<Failure> m_failures;
};

// The first free name for a copy in a folder: the name, else "Copy(2)_name", "Copy(3)_name", ...
QString FreeCopyName(const QString& folder, const QString& fileName, const QStringList& taken = {});

} // namespace corvidane
