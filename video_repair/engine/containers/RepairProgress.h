#pragma once
// How far the repair of one file has come, for the row's progress bar. A walk
// reports the byte position it reached; the meter turns it into a value of a
// fixed range and passes it on only when that value grows, so a long walk
// sends a few hundred values, not one per byte.
#include <cstdint>

namespace video_engine {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void SetRange(unsigned long range) = 0;
    virtual void SetValue(unsigned long value) = 0;
};

class ProgressMeter {
public:
    static const unsigned long kRange = 1000;

    explicit ProgressMeter(ProgressSink* sink = nullptr) : m_sink(sink) {}

    // A new stage over total units; the bar starts again at 0.
    void Start(uint64_t total)
    {
        m_total = total;
        m_last = 0;
        if (m_sink) {
            m_sink->SetRange(kRange);
            m_sink->SetValue(0);
        }
    }
    void At(uint64_t done)
    {
        if (!m_sink || m_total == 0)
            return;
        const unsigned long v = done >= m_total ? kRange : static_cast<unsigned long>(done / (m_total / kRange + 1));
        if (v > m_last) {
            m_last = v < kRange ? v : kRange;
            m_sink->SetValue(m_last);
        }
    }
    // The stage is over: the bar is full.
    void Done()
    {
        if (m_sink && m_last < kRange) {
            m_last = kRange;
            m_sink->SetValue(kRange);
        }
    }

private:
    ProgressSink* m_sink;
    uint64_t m_total = 0;
    unsigned long m_last = 0;
};

} // namespace video_engine
