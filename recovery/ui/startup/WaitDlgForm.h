/*
 * Builds the splash's palette and its four labels at fixed pixel positions for a 436 x 264 window.
 */
#pragma once
// Form of the start-up splash window, at scale 1.0 (ScaleSplashToScreen
// scales it).
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace Ui {

class WaitDlg {
public:
    // The pointers are null until setupUi runs. The labels are children of the dialog, which
    // deletes them.
    QLabel* ImageLabel = nullptr;
    QLabel* ProgressLabel = nullptr;
    QLabel* label = nullptr;
    QLabel* CopyrightLabel = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("WaitDlg"));
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->resize(436, 264);
        QPalette pal = dialog->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, QColor(230, 230, 230));
            pal.setColor(group, QPalette::Window, QColor(230, 230, 230));
        }
        dialog->setPalette(pal);
        dialog->setFont(QFont(QStringLiteral("Segoe UI")));

        // Sibling widgets stack in the order they are created, so ImageLabel has to come first: it
        // fills the form, and the other labels must lie above it.
        auto makeLabel = [dialog](const char* name, int x, int y, int w, int h, int points) {
            auto* l = new QLabel(dialog);
            l->setObjectName(QLatin1String(name));
            l->setGeometry(x, y, w, h);
            QFont font(QStringLiteral("Roboto"));
            font.setPointSize(points);
            l->setFont(font);
            l->setFrameShape(QFrame::NoFrame);
            return l;
        };
        ImageLabel = makeLabel("ImageLabel", 0, 0, 436, 264, 10);
        ImageLabel->setTextFormat(Qt::PlainText);
        // The three rows below share x 50 and width 338 and do not overlap: 205 to 210, 213 to 238
        // and 242 to 262, within the height of 264.
        ProgressLabel = makeLabel("ProgressLabel", 50, 205, 338, 5, 10);
        label = makeLabel("label", 50, 213, 338, 25, 10);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        CopyrightLabel = makeLabel("CopyrightLabel", 50, 242, 338, 20, 9);
        CopyrightLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
};

} // namespace Ui
