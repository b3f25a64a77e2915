#pragma once
// The photo repair program's own form of the update offer: the update
// picture, the product name, the offer sentence, Update and Cancel.
#include "photo_repair/app/FennoliteLayout.h"
#include "repair_common/update/UpdateDialogs.h"

#include <array>

namespace fennolite {

constexpr int kUpdateOfferWidth = 491;
constexpr int kUpdateOfferHeight = 366;
using UpdateOfferGeometry = std::array<GeoRow, 6>;
// English's rectangles; Italian and Brazilian Portuguese differ.
UpdateOfferGeometry UpdateOfferGeometryFor(const QString& languageCode);

// The update picture of a scale: the DPI set's by the step rule, the form's
// own picture for a scale between the steps.
QString UpdatePicture(float scale);

// The update dialogs are moved by a strip of (0, 0, 800 x s, 30 x s).
bool InUpdateDragStrip(const QPoint& p, float scale);

class QShowUpdate : public repair::QShowUpdate {
    Q_OBJECT
public:
    QShowUpdate(const update::UpdateFindings& findings, float scale, const QString& languageCode,
                QWidget* parent = nullptr);
    QLabel* label_2 = nullptr; // the picture
    QLabel* label_4 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void ApplyGeometry();
    float m_scale;
    QString m_languageCode;
    QFrame* m_edge = nullptr;
};

} // namespace fennolite
