// Build-time helper: renders the program's SVG drawings to PNG and writes the
// start-up progress animation as a GIF (Qt reads GIFs but cannot write them).
//
//   render_images svg <in.svg> <out.png|out.bmp> <width> <height> [font.ttf ...]
//   render_images progress-gif <out.gif> <width> <height>
//   render_images spinner-gif <out.gif> <size> <#rrggbb>
//   render_images batch <list>
//
// A batch list holds one of the first three commands a line, its words
// separated by tabs: the build renders each folder's pictures in one process
// instead of starting the tool once a picture.
#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

int RenderSvg(const QString& in, const QString& out, int width, int height, const QStringList& fonts)
{
    for (const QString& font : fonts)
        QFontDatabase::addApplicationFont(font);
    QSvgRenderer renderer(in);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_images: cannot read %s\n", qPrintable(in));
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    // A .bmp (any case) is written as an opaque BMP on white: the format keeps
    // no transparency. Everything else is a PNG.
    const bool bmp = out.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    if (bmp) {
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
        image = opaque;
    }
    if (!image.save(out, bmp ? "BMP" : "PNG")) {
        std::fprintf(stderr, "render_images: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

// GIF writer for 8-bit indexed frames. The LZW stream sends a clear code
// before the code table could grow past 9 bits, so every code is 9 bits wide
// and no dictionary is needed; the files are larger but stay tiny here.
class GifWriter {
public:
    GifWriter(int width, int height, const std::vector<uint32_t>& palette, int transparentIndex)
        : m_width(width), m_height(height), m_transparent(transparentIndex)
    {
        m_data.append("GIF89a");
        Put16(width);
        Put16(height);
        m_data.append(char(0xF7)); // global table of 256 entries, 8 bits per colour
        m_data.append(char(0));
        m_data.append(char(0));
        for (int i = 0; i < 256; ++i) {
            const uint32_t rgb = i < int(palette.size()) ? palette[size_t(i)] : 0;
            m_data.append(char((rgb >> 16) & 0xFF));
            m_data.append(char((rgb >> 8) & 0xFF));
            m_data.append(char(rgb & 0xFF));
        }
        // Loop forever.
        m_data.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        Put16(0);
        m_data.append(char(0));
    }

    void AddFrame(const std::vector<uint8_t>& pixels, int delayCs)
    {
        m_data.append("\x21\xF9\x04", 3);
        m_data.append(char(0x08 | (m_transparent >= 0 ? 1 : 0))); // restore to background
        Put16(delayCs);
        m_data.append(char(m_transparent >= 0 ? m_transparent : 0));
        m_data.append(char(0));
        m_data.append(',');
        Put16(0);
        Put16(0);
        Put16(m_width);
        Put16(m_height);
        m_data.append(char(0));
        m_data.append(char(8)); // minimum code size

        m_bits.clear();
        m_bitBuffer = 0;
        m_bitCount = 0;
        int sinceClear = 0;
        PutCode(256);
        for (uint8_t p : pixels) {
            if (sinceClear == 254) {
                PutCode(256);
                sinceClear = 0;
            }
            PutCode(p);
            ++sinceClear;
        }
        PutCode(257);
        if (m_bitCount > 0)
            m_bits.append(char(m_bitBuffer & 0xFF));
        for (int pos = 0; pos < m_bits.size(); pos += 255) {
            const int n = std::min(255, int(m_bits.size()) - pos);
            m_data.append(char(n));
            m_data.append(m_bits.constData() + pos, n);
        }
        m_data.append(char(0));
    }

    QByteArray Finish()
    {
        m_data.append(';');
        return m_data;
    }

private:
    void Put16(int v)
    {
        m_data.append(char(v & 0xFF));
        m_data.append(char((v >> 8) & 0xFF));
    }
    void PutCode(int code)
    {
        m_bitBuffer |= uint32_t(code) << m_bitCount;
        m_bitCount += 9;
        while (m_bitCount >= 8) {
            m_bits.append(char(m_bitBuffer & 0xFF));
            m_bitBuffer >>= 8;
            m_bitCount -= 8;
        }
    }

    int m_width;
    int m_height;
    int m_transparent;
    QByteArray m_data;
    QByteArray m_bits;
    uint32_t m_bitBuffer = 0;
    int m_bitCount = 0;
};

// A thin track with a soft amber light sweeping across it.
int WriteProgressGif(const QString& out, int width, int height)
{
    constexpr int kLevels = 16;
    const uint32_t track = 0x8A8F99, light = 0xFFB640;
    std::vector<uint32_t> palette;
    for (int i = 0; i < kLevels; ++i) {
        const double t = double(i) / (kLevels - 1);
        auto mix = [&](int shift) {
            const double a = (track >> shift) & 0xFF, b = (light >> shift) & 0xFF;
            return uint32_t(std::lround(a + (b - a) * t)) << shift;
        };
        palette.push_back(mix(16) | mix(8) | mix(0));
    }
    GifWriter gif(width, height, palette, -1);
    constexpr int kFrames = 30;
    const double half = width * 0.18;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height));
    for (int f = 0; f < kFrames; ++f) {
        const double centre = -half + (width + 2 * half) * f / kFrames;
        for (int x = 0; x < width; ++x) {
            const double d = std::fabs(x - centre) / half;
            const double t = d >= 1.0 ? 0.0 : 0.5 * (1.0 + std::cos(d * M_PI));
            const uint8_t level = uint8_t(std::lround(t * (kLevels - 1)));
            for (int y = 0; y < height; ++y)
                pixels[size_t(y) * size_t(width) + size_t(x)] = level;
        }
        gif.AddFrame(pixels, 4);
    }
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(gif.Finish()) < 0) {
        std::fprintf(stderr, "render_images: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

// A ring of eight dots in the given colour; a bright dot runs round it and
// leaves a fading trail. Index 0 is transparent.
int WriteSpinnerGif(const QString& out, int size, const QString& colour)
{
    constexpr int kLevels = 8, kDots = 8, kFrames = 16;
    const QColor bright(colour), dim(0x9A, 0xA0, 0xAA);
    std::vector<uint32_t> palette{0x000000};
    for (int i = 0; i < kLevels; ++i) {
        const double t = double(i) / (kLevels - 1);
        auto mix = [&](int a, int b) { return uint32_t(std::lround(a + (b - a) * t)); };
        palette.push_back(mix(dim.red(), bright.red()) << 16 | mix(dim.green(), bright.green()) << 8 |
                          mix(dim.blue(), bright.blue()));
    }
    GifWriter gif(size, size, palette, 0);
    const double centre = (size - 1) / 2.0, ring = size * 0.36, dot = size * 0.11;
    std::vector<uint8_t> pixels(size_t(size) * size_t(size));
    for (int f = 0; f < kFrames; ++f) {
        std::fill(pixels.begin(), pixels.end(), uint8_t(0));
        const double head = double(f) * kDots / kFrames;
        for (int d = 0; d < kDots; ++d) {
            const double angle = 2 * M_PI * d / kDots - M_PI / 2;
            const double cx = centre + ring * std::cos(angle), cy = centre + ring * std::sin(angle);
            double behind = head - d;
            while (behind < 0)
                behind += kDots;
            const int level = 1 + int(std::lround((kLevels - 1) * std::max(0.0, 1.0 - behind / 4.0)));
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (std::hypot(x - cx, y - cy) <= dot)
                        pixels[size_t(y) * size_t(size) + size_t(x)] = uint8_t(level);
        }
        gif.AddFrame(pixels, 6);
    }
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(gif.Finish()) < 0) {
        std::fprintf(stderr, "render_images: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

// One command: its words without the program's name.
int RunCommand(const QStringList& args)
{
    if (args.size() >= 5 && args[0] == "svg")
        return RenderSvg(args[1], args[2], args[3].toInt(), args[4].toInt(), args.mid(5));
    if (args.size() == 4 && args[0] == "progress-gif")
        return WriteProgressGif(args[1], args[2].toInt(), args[3].toInt());
    if (args.size() == 4 && args[0] == "spinner-gif")
        return WriteSpinnerGif(args[1], args[2].toInt(), args[3]);
    return -1;
}

// Every command of a batch list; fails when one line is not a command or one
// command fails, after trying the others.
int RunBatch(const QString& list)
{
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render_images: cannot read %s\n", qPrintable(list));
        return 1;
    }
    int result = 0;
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const int status = RunCommand(line.split(QLatin1Char('\t')));
        if (status < 0)
            std::fprintf(stderr, "render_images: %s:%d: not a command\n", qPrintable(list), number);
        if (status != 0)
            result = 1;
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == "batch")
        return RunBatch(args[1]);
    const int status = RunCommand(args);
    if (status >= 0)
        return status;
    std::fprintf(stderr, "usage: render_images svg IN OUT W H [FONT...] | progress-gif OUT W H | spinner-gif OUT SIZE COLOUR"
                         " | batch LIST\n");
    return 2;
}
