// Build-time helper: writes the licence agreement that the About box opens
// as a PDF document from a plain-text file (first line the title, blank
// lines between paragraphs).
//
//   make_licence_pdf <in.txt> <out.pdf> [font.ttf ...]
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

// Joins the paragraphs into one HTML string, which QTextDocument lays out and prints through
// QPdfWriter. Returns 2 when arguments are missing and 1 when the input cannot be opened.
int main(int argc, char** argv)
{
    // Comes before the argument count is checked because Qt takes its own options, such as
    // -platform, out of argc and argv.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_licence_pdf <in.txt> <out.pdf> [font.ttf ...]\n");
        return 2;
    }
    // Registered before the layout, so that the body's font-family can resolve to a font given
    // here.
    for (int i = 3; i < argc; ++i)
        QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[i]));
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_licence_pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList paragraphs = QString::fromUtf8(in.readAll()).split(QStringLiteral("\n\n"));
    QString html = QStringLiteral("<html><body style=\"font-family:Roboto; font-size:10pt;\">");
    for (int i = 0; i < paragraphs.size(); ++i) {
        // Wrapped lines join with single spaces, then markup characters are escaped: "A &\n B"
        // becomes "A &amp; B".
        const QString text = paragraphs[i].simplified().toHtmlEscaped();
        // Four line feeds in a row leave an empty piece between two paragraphs.
        if (text.isEmpty())
            continue;
        html += i == 0 ? QStringLiteral("<h2>%1</h2>").arg(text) : QStringLiteral("<p>%1</p>").arg(text);
    }
    html += QStringLiteral("</body></html>");

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // Metadata is plain text, so the title is not escaped here.
    writer.setTitle(paragraphs.value(0).simplified());
    writer.setCreator(QStringLiteral("Veltran Data Recovery"));
    QTextDocument document;
    document.setHtml(html);
    document.print(&writer);
    return 0;
}
