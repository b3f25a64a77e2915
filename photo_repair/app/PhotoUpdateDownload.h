#pragma once
// The photo repair program's own form of the update download: the update
// picture, the progress, the elapsed time and transfer rate, and a Cancel
// where the form's OK button (shown only after an install) sits.
#include "photo_repair/app/FennoliteLayout.h"
#include "repair_common/update/UpdateDialogs.h"

#include <array>

namespace fennolite {

constexpr int kUpdateDownloadWidth = 491;
constexpr int kUpdateDownloadHeight = 367;
using UpdateDownloadGeometry = std::array<GeoRow, 11>;
// English's rectangles; French and Italian give the information more height.
UpdateDownloadGeometry UpdateDownloadGeometryFor(const QString& languageCode);

class QDownloadApp : public repair::QDownloadApp {
    Q_OBJECT
public:
    QDownloadApp(float scale, const QString& languageCode, QWidget* parent = nullptr);
    QLabel* label = nullptr; // the picture
    QLabel* ThirdPageImageLabel = nullptr;
    QLabel* RestartLabel = nullptr;
    QPushButton* OkButton = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void ApplyGeometry();
    float m_scale;
    QString m_languageCode;
    QFrame* m_edge = nullptr;
};

// Makes the update flow show the two dialogs of the photo repair program,
// in the language current when each is shown.
void UsePhotoUpdateDialogs(repair::UpdateFlow& flow, float scale);

} // namespace fennolite
