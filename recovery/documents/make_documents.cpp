// make_documents IN.html OUT.pdf
//
// Typesets an HTML text onto A4 pages and writes them as a PDF. The title of
// the PDF is the text of the HTML's <title>. Used at build time for the help
// manual and the licence agreement that lie beside the program.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_documents IN.html OUT.pdf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_documents: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(in.readAll());

    const QString out = QString::fromLocal8Bit(argv[2]);
    QFile::remove(out);
    QPdfWriter writer(out);
    writer.setCreator(QStringLiteral("Ambergleam"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Roboto"), 11));
    document.setHtml(html);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    document.print(&writer);
    if (!QFile::exists(out)) {
        std::fprintf(stderr, "make_documents: %s was not written\n", argv[2]);
        return 1;
    }
    return 0;
}
