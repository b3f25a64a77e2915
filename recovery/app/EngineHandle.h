#pragma once
// An owning pointer to an engine whose class the holder only forward-declares.
// The code that creates the engine (and so knows its type) hands it over with
// Reset(new T(...)); the matching delete is captured there, so the holder can
// free it without seeing the class. Used by GlobalApp for the scanner objects
// and the embedded engines of libraries that link above the application core.
#include <utility>

template <typename T>
class EngineHandle {
public:
    EngineHandle() = default;
    ~EngineHandle() { Reset(); }
    EngineHandle(const EngineHandle&) = delete;
    EngineHandle& operator=(const EngineHandle&) = delete;

    template <typename U>
    void Reset(U* object)
    {
        Reset();
        m_ptr = object;
        m_delete = [](T* p) { delete static_cast<U*>(p); };
    }
    void Reset()
    {
        T* p = std::exchange(m_ptr, nullptr);
        auto del = std::exchange(m_delete, nullptr);
        if (p && del) del(p);
    }
    // Gives the object up without deleting it; the caller owns it then.
    T* Release()
    {
        m_delete = nullptr;
        return std::exchange(m_ptr, nullptr);
    }
    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(std::nullptr_t) const { return m_ptr == nullptr; }
    bool operator!=(std::nullptr_t) const { return m_ptr != nullptr; }

private:
    T* m_ptr = nullptr;
    void (*m_delete)(T*) = nullptr;
};
