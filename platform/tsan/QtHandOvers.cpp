// The hand-overs between threads that Qt 5 makes inside its own libraries,
// told to the thread checker. Built into every executable of a ThreadSanitizer
// build (AG_TSAN) and nowhere else.
//
// Debian's Qt is not built with the checker: its locks (QMutex and
// QSemaphore on futexes), its posted-event queue and its thread ends are
// invisible to it. Code of ours that is ordered by them, such as a worker's
// results read after QThread::wait() or an answer written by a slot of a
// blocking queued connection, would be reported as racing although Qt orders
// it. Each function below takes the place of Qt's own (the executable's
// definition wins over the library's), calls it, and states the ordering it
// gives with __tsan_release / __tsan_acquire:
//  - QThread: the thread's end (after run() and the finished signal) comes
//    before wait() returns true and before isFinished() or isRunning() says
//    that the thread is over;
//  - QMutex, QBasicMutex and QWaitCondition: an unlock comes before the next
//    lock, also when Qt takes its slow path;
//  - QSemaphore: a release comes before the acquire it lets through;
//  - queued calls: what a thread did before it emitted a signal (also one
//    that QtCore emits, such as QThread::finished) or before
//    QMetaObject::invokeMethod comes before the slot runs on the receiver's
//    thread; for a blocking call, the slot comes before the emitter goes on.
// Nothing else is ordered: a thread that touches data without one of these
// hand-overs is still reported.
//
// The queued orderings are kept per sender (per receiver for invokeMethod),
// not per call: Qt posts the call inside QtCore, which binds its own calls
// and cannot be reached from here. So a slot counts as coming after all that
// its sender's thread did up to the sender's last emission before the slot
// ran; a write made between two emissions of one sender and read by the slot
// of the first can go unseen. Threads that Qt starts itself (QThreadPool) get
// no ordering here.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QThreadStorage>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <cstdlib>
#include <cstring>

#if !defined(__SANITIZE_THREAD__)
#error "only for ThreadSanitizer builds (AG_TSAN)"
#endif
#if QT_VERSION < QT_VERSION_CHECK(5, 15, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#error "written for the layout of Qt 5.15"
#endif

// QtCore's hook into every emission (declared in its private headers).
struct QSignalSpyCallbackSet {
    typedef void (*BeginCallback)(QObject* caller, int signal_or_method_index, void** argv);
    typedef void (*EndCallback)(QObject* caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callback_set);

namespace {

// Qt's own definition of a function that this file replaces.
template <typename F>
F Real(const char* symbol)
{
    void* p = dlvsym(RTLD_NEXT, symbol, "Qt_5");
    if (!p)
        p = dlsym(RTLD_NEXT, symbol);
    if (!p)
        abort();
    return reinterpret_cast<F>(p);
}

// Keys of the orderings: addresses inside the object they belong to (the
// checker drops them when the object's memory is freed).
void* Key(const void* object, int n)
{
    return const_cast<char*>(static_cast<const char*>(object)) + n;
}
void* EmitKey(const QObject* sender) { return Key(sender, 0); }          // emitter -> slot
void* AnswerKey(const QObject* sender) { return Key(sender, 1); }        // blocking slot -> emitter
void* InvokeKey(const QObject* receiver) { return Key(receiver, 2); }    // invokeMethod -> slot
void* InvokeAnswerKey(const QObject* receiver) { return Key(receiver, 3); }
void* EndKey(const QThread* thread) { return Key(thread, 4); }              // run() -> wait()

// A posted call's sender and the semaphore of a blocking call, from Qt
// 5.15's QAbstractMetaCallEvent (private): after QEvent's fields, which end
// with the signal id in QEvent's tail, come the sender and the semaphore.
static_assert(sizeof(QEvent) == 24, "QEvent's layout changed");
const QObject* MetaCallSender(const QEvent* e)
{
    const QObject* sender = nullptr;
    std::memcpy(&sender, reinterpret_cast<const char*>(e) + 24, sizeof sender);
    return sender;
}
bool MetaCallBlocks(const QEvent* e)
{
    const void* semaphore = nullptr;
    std::memcpy(&semaphore, reinterpret_cast<const char*>(e) + 32, sizeof semaphore);
    return semaphore != nullptr;
}

// Every event reaches its receiver through QCoreApplication::notifyInternal2,
// which first calls the EventNotifyCallbacks, on the receiver's thread: a
// posted call comes after what its emitter did up to the emission. This holds
// for every receiver, also those whose event() Qt calls inside its own
// libraries (a plain QCoreApplication, QTimer, QThread).
bool AcquireBeforeDelivery(void** data)
{
    const auto* receiver = static_cast<const QObject*>(data[0]);
    const auto* e = static_cast<const QEvent*>(data[1]);
    if (receiver && e && e->type() == QEvent::MetaCall) {
        const QObject* sender = MetaCallSender(e);
        __tsan_acquire(sender ? EmitKey(sender) : InvokeKey(receiver));
    }
    return false; // the event goes on to its receiver
}
const bool kAcquireRegistered = QInternal::registerCallback(QInternal::EventNotifyCallback, AcquireBeforeDelivery);

// Every emission, also those QtCore makes itself (a thread's finished, a
// timer's timeout), passes Qt's signal-spy hook on the emitting thread before
// any connection is served: a queued call comes after what its sender's thread
// did up to here. (QTest's -vs dump uses the same hook; the suite does not.)
void ReleaseBeforeEmission(QObject* sender, int, void**)
{
    if (sender)
        __tsan_release(EmitKey(sender));
}
QSignalSpyCallbackSet kEmissionHook = {ReleaseBeforeEmission, nullptr, nullptr, nullptr};
const bool kEmissionRegistered = (qt_register_signal_spy_callbacks(&kEmissionHook), true);

// After a blocking call's slot: the emitter goes on after it. Reached where
// QObject::event or QCoreApplication::event is called from outside QtCore
// (our classes, widgets, QApplication); elsewhere the emitter is not told,
// which can only give a report too many.
template <typename Deliver>
bool DeliverMetaCall(QObject* receiver, QEvent* e, Deliver deliver)
{
    if (e->type() != QEvent::MetaCall || !MetaCallBlocks(e))
        return deliver();
    const QObject* sender = MetaCallSender(e);
    const bool handled = deliver();
    __tsan_release(sender ? AnswerKey(sender) : InvokeAnswerKey(receiver));
    return handled;
}

const char* const kEndMarked = "_ag_tsan_end_marked";

// The end of a thread, told from QtCore's last step on the thread that still
// runs code of ours: it destroys the thread's QThreadStorage values after the
// finished signal has reached all its receivers (and posted its queued calls,
// which read the thread object) and after the deferred deletes, and before
// wait() returns.
struct EndMark {
    QThread* thread;
    ~EndMark() { __tsan_release(EndKey(thread)); }
};
QThreadStorage<EndMark*>& EndMarks()
{
    static QThreadStorage<EndMark*> marks;
    return marks;
}

} // namespace

// ---- Threads ---------------------------------------------------------------

void QThread::start(Priority priority)
{
    static const auto real = Real<void (*)(QThread*, Priority)>("_ZN7QThread5startENS_8PriorityE");
    if (!property(kEndMarked).toBool()) {
        setProperty(kEndMarked, true);
        // Direct: runs on the thread itself, after run() returned. Captures
        // nothing: the slot object that holds it is freed by another thread,
        // ordered by QThread's own lock, unseen here.
        QObject::connect(this, &QThread::finished,
                         [] { EndMarks().setLocalData(new EndMark{QThread::currentThread()}); });
    }
    real(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto real = Real<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = real(this, deadline);
    if (ended)
        __tsan_acquire(EndKey(this));
    return ended;
}

bool QThread::wait(unsigned long time)
{
    static const auto real = Real<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = real(this, time);
    if (ended)
        __tsan_acquire(EndKey(this));
    return ended;
}

bool QThread::isFinished() const
{
    static const auto real = Real<bool (*)(const QThread*)>("_ZNK7QThread10isFinishedEv");
    const bool finished = real(this);
    if (finished)
        __tsan_acquire(EndKey(this));
    return finished;
}

bool QThread::isRunning() const
{
    static const auto real = Real<bool (*)(const QThread*)>("_ZNK7QThread9isRunningEv");
    const bool running = real(this);
    if (!running)
        __tsan_acquire(EndKey(this));
    return running;
}

// ---- Locks -------------------------------------------------------------------
// QBasicMutex's fast paths are inline atomics that the checker sees; these
// are the slow paths and QMutex's own functions.

void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = Real<void (*)(QBasicMutex*)>("_ZN11QBasicMutex12lockInternalEv");
    real(this);
    __tsan_acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = Real<bool (*)(QBasicMutex*, int)>("_ZN11QBasicMutex12lockInternalEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QBasicMutex::unlockInternal() noexcept
{
    static const auto real = Real<void (*)(QBasicMutex*)>("_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(this);
    real(this);
}

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = Real<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    real(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = Real<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto real = Real<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    __tsan_release(this);
    real(this);
}

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    static const auto real =
        Real<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, deadline);
    __tsan_acquire(lockedMutex);
    return woken;
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
    static const auto real = Real<bool (*)(QWaitCondition*, QMutex*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, time);
    __tsan_acquire(lockedMutex);
    return woken;
}

void QSemaphore::acquire(int n)
{
    static const auto real = Real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
    real(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    static const auto real = Real<bool (*)(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool got = real(this, n);
    if (got)
        __tsan_acquire(this);
    return got;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static const auto real = Real<bool (*)(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool got = real(this, n, timeout);
    if (got)
        __tsan_acquire(this);
    return got;
}

void QSemaphore::release(int n)
{
    static const auto real = Real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    real(this, n);
}

// ---- Queued calls ------------------------------------------------------------

void QMetaObject::activate(QObject* sender, const QMetaObject* m, int localSignalIndex, void** argv)
{
    static const auto real = Real<void (*)(QObject*, const QMetaObject*, int, void**)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(EmitKey(sender));
    real(sender, m, localSignalIndex, argv);
    __tsan_acquire(AnswerKey(sender));
}

void QMetaObject::activate(QObject* sender, int signalOffset, int localSignalIndex, void** argv)
{
    static const auto real = Real<void (*)(QObject*, int, int, void**)>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    __tsan_release(EmitKey(sender));
    real(sender, signalOffset, localSignalIndex, argv);
    __tsan_acquire(AnswerKey(sender));
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type, void* ret)
{
    static const auto real = Real<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    __tsan_release(InvokeKey(object));
    const bool invoked = real(object, slot, type, ret);
    __tsan_acquire(InvokeAnswerKey(object));
    return invoked;
}

bool QMetaObject::invokeMethod(QObject* obj, const char* member, Qt::ConnectionType type, QGenericReturnArgument ret,
                               QGenericArgument val0, QGenericArgument val1, QGenericArgument val2,
                               QGenericArgument val3, QGenericArgument val4, QGenericArgument val5,
                               QGenericArgument val6, QGenericArgument val7, QGenericArgument val8,
                               QGenericArgument val9)
{
    using Fn = bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    static const auto real = Real<Fn>("_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE"
                                      "22QGenericReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    __tsan_release(InvokeKey(obj));
    const bool invoked = real(obj, member, type, ret, val0, val1, val2, val3, val4, val5, val6, val7, val8, val9);
    __tsan_acquire(InvokeAnswerKey(obj));
    return invoked;
}

// Blocking calls end in QObject::event (our objects, widgets) or, for the
// application object, in QCoreApplication::event.
bool QObject::event(QEvent* e)
{
    static const auto real = Real<bool (*)(QObject*, QEvent*)>("_ZN7QObject5eventEP6QEvent");
    return DeliverMetaCall(this, e, [&] { return real(this, e); });
}

bool QCoreApplication::event(QEvent* e)
{
    static const auto real = Real<bool (*)(QCoreApplication*, QEvent*)>("_ZN16QCoreApplication5eventEP6QEvent");
    return DeliverMetaCall(this, e, [&] { return real(this, e); });
}
