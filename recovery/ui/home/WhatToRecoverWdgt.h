#pragma once
// The What To Recover page: the kinds of files the next scan looks for, as
// four tiles (All Data; Photos, Audio, Videos) over the data-type choice
// bytes of gApp, which this page alone writes. All Data is on exactly when
// the three groups are; with nothing chosen the window's Next is disabled.
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/widgets/QThreadLoad.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class CustomWhatToRecoverButton;
class QLabel;

class WhatToRecoverWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit WhatToRecoverWdgt(QWidget* parent = nullptr);
    ~WhatToRecoverWdgt() override;

    void SetTileImages();
    void UpdateSelectionIcons();
    void SetTextPalette();
    // Enables or disables the window's Next and navigation options.
    void SetNextEnabler(std::function<void(bool)> enable) { m_nextEnabler = std::move(enable); }
    void SetCentreProvider(std::function<QRect()> provider) { m_centre = std::move(provider); }

    QThreadLoad& RefreshThread() { return m_threadLoad; }
    ProgressDlg* RefreshDialog() const { return m_pRefreshDlg; }

    QLabel* m_pSpacerLabel = nullptr;
    QLabel* m_pWhatToRecoverLabel = nullptr;
    QLabel* m_pRecoverEverythingLabel = nullptr;
    QLabel* m_pCustomizeScanLabel = nullptr;
    CustomWhatToRecoverButton* m_pEverythingButton = nullptr;
    CustomWhatToRecoverButton* m_pVideosButton = nullptr;
    CustomWhatToRecoverButton* m_pAudioButton = nullptr;
    CustomWhatToRecoverButton* m_pPhotosButton = nullptr;

public slots:
    void OnDriveRefresh();

private slots:
    void OnButtonPressed();
    void OnDriveRefreshingStart();
    void OnDriveRefreshingEnd();
    void OnEverythingButtonClicked();
    void OnVideosButtonClicked();
    void OnAudioButtonClicked();
    void OnPhotosButtonClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitPage();
    void UpdateNextButton();
    void OnGroupClicked(CustomWhatToRecoverButton* tile, size_t index);
    void Retranslate();

    QLabel* m_pBackgroundLabel = nullptr;
    QPointer<ProgressDlg> m_pRefreshDlg;
    std::function<void(bool)> m_nextEnabler;
    std::function<QRect()> m_centre;
    QThreadLoad m_threadLoad; // last member: destroyed first, waits for the run
};
