#include "recovery/ui/media/HistogramWidget.h"

#include <QBoxLayout>
#include <QImage>
#include <QMetaType>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

// ---- FrameProcessor ----------------------------------------------------------------------

QVector<qreal> FrameProcessor::Histogram(const QVideoFrame& input, int levels)
{
    QVector<qreal> histogram(qMax(levels, 0), 0.0);
    if (levels <= 0)
        return histogram;
    QVideoFrame frame(input);
    if (!frame.isValid() || !frame.map(QAbstractVideoBuffer::ReadOnly))
        return histogram;
    const int width = frame.width();
    const int height = frame.height();
    const uchar* bits = frame.bits();
    const QVideoFrame::PixelFormat format = frame.pixelFormat();
    if (bits && width > 0 && height > 0
        && (format == QVideoFrame::Format_YUV420P || format == QVideoFrame::Format_NV12)) {
        // The luminance plane only.
        const int stride = frame.bytesPerLine(0) > 0 ? frame.bytesPerLine(0) : frame.bytesPerLine();
        const qint64 planeBytes = qint64(stride) * height;
        if (stride >= width && planeBytes <= frame.mappedBytes()) {
            for (int y = 0; y < height; ++y) {
                const uchar* row = bits + qint64(y) * stride;
                for (int x = 0; x < width; ++x)
                    histogram[(row[x] * levels) >> 8] += 1.0;
            }
        }
    } else if (bits && width > 0 && height > 0) {
        const QImage::Format imageFormat = QVideoFrame::imageFormatFromPixelFormat(format);
        if (imageFormat != QImage::Format_Invalid) {
            const QImage wrapped(bits, width, height, frame.bytesPerLine(), imageFormat);
            // A frame whose lines would run past its mapped bytes is not read.
            if (qint64(frame.bytesPerLine()) * height <= frame.mappedBytes()) {
                const QImage rgb = wrapped.convertToFormat(QImage::Format_RGB32);
                for (int y = 0; y < rgb.height(); ++y) {
                    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
                    for (int x = 0; x < width && x < rgb.width(); ++x)
                        histogram[(qGray(row[x]) * levels) >> 8] += 1.0;
                }
            }
        }
    }
    const qreal fullest = *std::max_element(histogram.constBegin(), histogram.constEnd());
    if (fullest > 0.0)
        for (qreal& bin : histogram)
            bin /= fullest;
    frame.unmap();
    return histogram;
}

void FrameProcessor::processFrame(QVideoFrame frame, int levels)
{
    emit histogramReady(Histogram(frame, levels));
}

// ---- Audio levels -----------------------------------------------------------------------

namespace {

qreal PeakValue(const QAudioFormat& format)
{
    switch (format.sampleType()) {
    case QAudioFormat::SignedInt:
        switch (format.sampleSize()) {
        case 8: return 127;
        case 16: return 32767;
        case 32: return 2147483647;
        default: return 0;
        }
    case QAudioFormat::UnSignedInt:
        switch (format.sampleSize()) {
        case 8: return 255;
        case 16: return 65535;
        case 32: return 4294967295.0;
        default: return 0;
        }
    case QAudioFormat::Float:
        return format.sampleSize() == 32 ? 1.00003 : 0;
    default:
        return 0;
    }
}

template <typename T>
T Sample(const uchar* at)
{
    T v;
    std::memcpy(&v, at, sizeof v);
    return qFromLittleEndian(v);
}

template <>
float Sample<float>(const uchar* at)
{
    const quint32 raw = qFromLittleEndian(Sample<quint32>(at));
    float v;
    std::memcpy(&v, &raw, sizeof v);
    return v;
}

// The largest absolute sample of each channel.
template <typename T>
void Peaks(const uchar* data, int frames, int channels, QVector<qreal>& values)
{
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            const qreal v = std::abs(qreal(Sample<T>(data + (qint64(f) * channels + c) * qint64(sizeof(T)))));
            if (v > values[c])
                values[c] = v;
        }
}

} // namespace

QVector<qreal> computeChannelLevels(const QAudioBuffer& buffer)
{
    const QAudioFormat format = buffer.format();
    if (!buffer.isValid() || !format.isValid() || format.byteOrder() != QAudioFormat::LittleEndian
        || format.codec() != QLatin1String("audio/pcm"))
        return {};
    const int channels = format.channelCount();
    if (channels <= 0)
        return {};
    QVector<qreal> values(channels, 0.0);
    const qreal peak = PeakValue(format);
    if (qFuzzyCompare(peak, qreal(0)))
        return values;
    const int bytesPerSample = format.sampleSize() / 8;
    // Whole frames only, as far as the buffer's bytes reach.
    const int frames = qMin(buffer.frameCount(), int(buffer.byteCount() / (qint64(bytesPerSample) * channels)));
    const uchar* data = buffer.constData<uchar>();
    if (!data || frames <= 0)
        return values;
    const int size = format.sampleSize();
    switch (format.sampleType()) {
    case QAudioFormat::SignedInt:
        if (size == 8) Peaks<qint8>(data, frames, channels, values);
        else if (size == 16) Peaks<qint16>(data, frames, channels, values);
        else Peaks<qint32>(data, frames, channels, values);
        break;
    case QAudioFormat::UnSignedInt:
        if (size == 8) Peaks<quint8>(data, frames, channels, values);
        else if (size == 16) Peaks<quint16>(data, frames, channels, values);
        else Peaks<quint32>(data, frames, channels, values);
        break;
    case QAudioFormat::Float:
        Peaks<float>(data, frames, channels, values);
        break;
    default:
        break;
    }
    if (format.sampleType() == QAudioFormat::UnSignedInt) {
        const qreal middle = peak / 2;
        for (qreal& v : values)
            v = std::abs(v - middle) / middle;
    } else {
        for (qreal& v : values)
            v /= peak;
    }
    return values;
}

QAudioLevel::QAudioLevel(QWidget* parent) : QWidget(parent) {}

void QAudioLevel::setLevel(qreal level)
{
    if (levelValue != level) {
        levelValue = level;
        update();
    }
}

void QAudioLevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int pos = int(levelValue * width());
    painter.fillRect(0, 0, pos, height(), Qt::red);
    painter.fillRect(pos, 0, width(), height(), Qt::black);
}

// ---- HistogramWidget ---------------------------------------------------------------------

HistogramWidget::HistogramWidget(QWidget* parent) : QWidget(parent)
{
    worker.moveToThread(&workerThread);
    qRegisterMetaType<QVector<qreal>>("QVector<qreal>");
    qRegisterMetaType<QVideoFrame>("QVideoFrame");
    qRegisterMetaType<QAudioBuffer>("QAudioBuffer");
    connect(&worker, &FrameProcessor::histogramReady, this, &HistogramWidget::setHistogram);
    workerThread.start(QThread::LowestPriority);
    new QHBoxLayout(this);
}

HistogramWidget::~HistogramWidget()
{
    workerThread.quit();
    workerThread.wait(10000);
}

void HistogramWidget::processFrame(QVideoFrame frame)
{
    if (frameInFlight && frame.isValid())
        return;
    frameInFlight = true;
    QMetaObject::invokeMethod(&worker, "processFrame", Qt::QueuedConnection, Q_ARG(QVideoFrame, frame),
                              Q_ARG(int, binCount));
}

void HistogramWidget::processBuffer(QAudioBuffer buffer)
{
    const int channels = buffer.format().channelCount();
    if (channelBars.size() != qMax(channels, 0)) {
        qDeleteAll(channelBars);
        channelBars.clear();
        for (int i = 0; i < channels; ++i) {
            auto* bar = new QAudioLevel(this);
            bar->setMinimumHeight(15);
            bar->setMaximumHeight(30);
            channelBars.append(bar);
            layout()->addWidget(bar);
        }
    }
    const QVector<qreal> levels = computeChannelLevels(buffer);
    for (int i = 0; i < levels.size() && i < channelBars.size(); ++i)
        channelBars[i]->setLevel(levels[i]);
    update();
}

void HistogramWidget::setHistogram(QVector<qreal> histogram)
{
    frameInFlight = false;
    binValues = histogram;
    update();
}

void HistogramWidget::paintEvent(QPaintEvent*)
{
    if (!channelBars.isEmpty())
        return;
    QPainter painter(this);
    if (binValues.isEmpty()) {
        painter.fillRect(rect(), QColor(0, 0, 0));
        return;
    }
    const int n = binValues.size();
    const qreal w = qreal(width()) / n;
    for (int i = 0; i < n; ++i) {
        const qreal h = binValues[i] * height();
        painter.fillRect(int(i * w), int(height() - h), int((i + 1) * w), height(), Qt::green);
        painter.fillRect(int(i * w), 0, int((i + 1) * w), int(height() - h), Qt::black);
    }
}

#include "moc_HistogramWidget.cpp"
