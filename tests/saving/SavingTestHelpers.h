#pragma once
// Shared helpers of the saving-thread tests: found records kept by the test
// and entered into the found-record tables, and a scripted receiver that
// answers the thread's questions from another thread, as the result page
// does from the user-interface thread.
#include "recovery/app/GlobalApp.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

namespace SavingTest {

// Records and their names live as long as the set; Enter lists a record in
// the tables the walk reads (by parent id, or by type folder id as well).
class RecordSet {
public:
    ~RecordSet() { Clear(); }

    FoundFileRecord* Add(uint32_t ownId, uint32_t parentId, const QString& name, bool folder, uint8_t fsCode = 1,
                         uint8_t flags = 0)
    {
        m_names.emplace_back(reinterpret_cast<const char16_t*>(name.utf16()), size_t(name.size()));
        m_records.emplace_back();
        FoundFileRecord& rec = m_records.back();
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = ownId;
        rec.dwParentId = parentId;
        rec.pName = const_cast<char16_t*>(m_names.back().c_str());
        rec.bAttributes = folder ? kFoundAttrFolder : kFoundAttrArchive;
        rec.nSize = folder ? 0 : 100;
        rec.bFileSystemCode = fsCode;
        rec.bFlags = flags;
        rec.bCheckClassic = rec.bCheckFileList = rec.bCheckDeleted = rec.bCheckTagList = kCheckChecked;
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        found_list_detail::Index().EnterById(&rec);
        found_list_detail::Index().ListUnder(parentId, &rec);
        return &rec;
    }
    // Lists rec under a folder of the file-type view as well.
    void ListUnderType(FoundFileRecord* rec, uint32_t typeFolderId)
    {
        rec->dwTypeFolderId = typeFolderId;
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        found_list_detail::Index().ListUnder(typeFolderId, rec);
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        found_list_detail::Index().Clear();
        m_records.clear();
        m_names.clear();
    }

private:
    std::deque<FoundFileRecord> m_records;
    std::deque<std::u16string> m_names;
};

// One scripted answer of the file-exists question.
enum class Exist { Skip, SkipAll, Rename, RenameAll, Overwrite, OverwriteAll, NoAnswer };

// Answers the thread's questions in a thread of its own. Connect its slots
// with Qt::BlockingQueuedConnection; the scripts are taken in order, the
// last one repeats.
class Answerer : public QObject {
    Q_OBJECT
public:
    struct ExistAnswer {
        Exist kind;
        QString typed;
    };
    void ScriptExist(QList<ExistAnswer> answers)
    {
        QMutexLocker lock(&m_mutex);
        m_exist = std::move(answers);
    }
    void ScriptAbort(QList<int> answers)
    {
        QMutexLocker lock(&m_mutex);
        m_abort = std::move(answers);
    }
    QStringList ExistAsked() const
    {
        QMutexLocker lock(&m_mutex);
        return m_existAsked;
    }
    QStringList AbortAsked() const
    {
        QMutexLocker lock(&m_mutex);
        return m_abortAsked;
    }
    void Forget()
    {
        QMutexLocker lock(&m_mutex);
        m_existAsked.clear();
        m_abortAsked.clear();
    }

public slots:
    void OnFileExists(QString* out, const QString& name)
    {
        ExistAnswer answer{Exist::NoAnswer, QString()};
        {
            QMutexLocker lock(&m_mutex);
            m_existAsked.append(name);
            if (!m_exist.isEmpty())
                answer = m_exist.size() > 1 ? m_exist.takeFirst() : m_exist.first();
        }
        if (answer.kind == Exist::NoAnswer)
            return;
        // Each button sets its own byte and clears the other five.
        gApp.bFileExistSkip = answer.kind == Exist::Skip;
        gApp.bFileExistSkipAll = answer.kind == Exist::SkipAll;
        gApp.bFileExistRename = answer.kind == Exist::Rename;
        gApp.bFileExistRenameAll = answer.kind == Exist::RenameAll;
        gApp.bFileExistOverwrite = answer.kind == Exist::Overwrite;
        gApp.bFileExistOverwriteAll = answer.kind == Exist::OverwriteAll;
        if (answer.kind == Exist::Rename)
            *out = answer.typed;
    }
    void OnAbort(const QString& fileName, int* answer)
    {
        QMutexLocker lock(&m_mutex);
        m_abortAsked.append(fileName);
        if (!m_abort.isEmpty())
            *answer = m_abort.size() > 1 ? m_abort.takeFirst() : m_abort.first();
    }

private:
    mutable QMutex m_mutex;
    QList<ExistAnswer> m_exist;
    QList<int> m_abort;
    QStringList m_existAsked;
    QStringList m_abortAsked;
};

// An Answerer living in a running thread of its own, connected to job.
class AnswerThread {
public:
    explicit AnswerThread(QSavingFilesThread& job)
    {
        m_answerer.moveToThread(&m_thread);
        m_thread.start();
        QObject::connect(&job, &QSavingFilesThread::FileExistAction, &m_answerer, &Answerer::OnFileExists,
                         Qt::BlockingQueuedConnection);
        QObject::connect(&job, &QSavingFilesThread::AbortSaving, &m_answerer, &Answerer::OnAbort,
                         Qt::BlockingQueuedConnection);
    }
    ~AnswerThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    Answerer& Get() { return m_answerer; }

private:
    QThread m_thread;
    Answerer m_answerer;
};

inline void ClearExistAnswers()
{
    gApp.bFileExistSkip = gApp.bFileExistSkipAll = gApp.bFileExistRename = gApp.bFileExistRenameAll = 0;
    gApp.bFileExistOverwrite = gApp.bFileExistOverwriteAll = 0;
}

} // namespace SavingTest
