#include "photo_repair/app/FormBuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace fennolite {

QFont FormFont(int points, int weight, bool underline)
{
    QFont f(QStringLiteral("Roboto"));
    if (points > 0)
        f.setPointSize(points);
    if (weight > 0)
        f.setWeight(weight);
    f.setUnderline(underline);
    return f;
}

void SetProgramFont()
{
    QFont f = QApplication::font();
    f.setFamily(QStringLiteral("Roboto"));
    QApplication::setFont(f);
}

void BuildForm(QDialog* dialog, const char* objectName, QSize size, const FormRow* rows, int count)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromLatin1(objectName));
    dialog->resize(size);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFrame* frame = nullptr;
    QList<QWidget*> made;
    for (int i = 0; i < count; ++i) {
        const FormRow& r = rows[i];
        QWidget* parent = (r.flags & kInFrame) && frame ? static_cast<QWidget*>(frame) : dialog;
        QWidget* w = nullptr;
        switch (r.cls) {
        case FormClass::Frame: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::StyledPanel);
            f->setFrameShadow((r.flags & kSunken) ? QFrame::Sunken : QFrame::Plain);
            if (qstrcmp(r.name, "frame") == 0)
                frame = f;
            w = f;
            break;
        }
        case FormClass::Label: {
            auto* l = new QLabel(parent);
            l->setWordWrap(r.flags & kWordWrap);
            if (r.flags & kNoFrame)
                l->setFrameShape(QFrame::NoFrame);
            if (r.flags & kSunken)
                l->setFrameShadow(QFrame::Sunken);
            w = l;
            break;
        }
        case FormClass::PushButton: {
            auto* b = new QPushButton(parent);
            b->setFlat(r.flags & kFlat);
            w = b;
            break;
        }
        case FormClass::CheckBox: {
            auto* c = new QCheckBox(parent);
            c->setCheckable(true);
            w = c;
            break;
        }
        case FormClass::TextEdit: {
            auto* t = new QTextEdit(parent);
            t->setReadOnly(r.flags & kReadOnly);
            t->setOverwriteMode(r.flags & kOverwriteMode);
            if (r.flags & kPanelFrame) {
                t->setFrameShape(QFrame::StyledPanel);
                t->setFrameShadow(QFrame::Plain);
            }
            w = t;
            break;
        }
        case FormClass::LineEdit: {
            auto* e = new QLineEdit(parent);
            e->setReadOnly(r.flags & kReadOnly);
            w = e;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(r.name));
        w->setGeometry(r.x, r.y, r.w, r.h);
        if (r.points > 0 || r.weight > 0 || (r.flags & kUnderline)) {
            QFont f = FormFont(r.points, r.weight);
            f.setUnderline(r.flags & kUnderline);
            w->setFont(f);
        }
        if (r.flags & kNoAutoFill)
            w->setAutoFillBackground(false);
        if (r.flags & kPointingHand)
            w->setCursor(Qt::PointingHandCursor);
        made << w;
    }
    for (QWidget* w : made)
        w->raise();
}

} // namespace fennolite
