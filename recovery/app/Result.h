#pragma once
// What an engine call that can fail for a reason a user should read hands
// back: its value, or why it failed (in the spirit of std::expected). The
// reason is text for the user, already translated; it may be empty where
// the caller words the message itself. A caller that treats failures apart
// gives the type an enum of the call's own failure kinds, and each failure
// names one.
//
//     savedscan::RestoreResult r = reader->RestoreScanInfo(header, len, in);
//     if (!r)
//         Show(r.Error());
//     else
//         Keep(std::move(r.Value().source));
//
// Hot inner loops keep their plain returns; this type is for the calls whose
// failure ends a user's action.
#include <QString>

#include <optional>
#include <utility>

template <class T, class Kind = int>
class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    static Result Failure(Kind kind, QString reason)
    {
        Result r;
        r.m_kind = kind;
        r.m_reason = std::move(reason);
        return r;
    }

    bool Ok() const { return m_value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // The value; only after Ok().
    T& Value() { return *m_value; }
    const T& Value() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }
    // A failure's kind and reason (Kind() and empty after success).
    Kind FailureKind() const { return m_kind; }
    const QString& Error() const { return m_reason; }

private:
    Result() = default;

    std::optional<T> m_value;
    Kind m_kind{};
    QString m_reason;
};
