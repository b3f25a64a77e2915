#pragma once
// The preview pane's message area (CustomPreviewLabel): a picture beside a
// title and a line of text, centred in the pane, with four ready messages
// (loading, no preview, preview not supported, no player); and the tree that lists the
// entries of a previewed archive (MyZipTreeWidget), which refuses keys while
// the result page or the preview is busy.
#include <QLabel>
#include <QTreeWidget>

class QFrame;

class CustomPreviewLabel : public QLabel {
    Q_OBJECT
public:
    explicit CustomPreviewLabel(QWidget* parent = nullptr);

    void ShowLoading();             // the picture of the previous message stays
    void ShowNoPreview();
    void ShowPreviewNotSupported();
    // The media player could not be opened; why is the loader's reason.
    void ShowPlayerMissing(const QString& why);

    QLabel* PictureLabel() const { return m_picture; }
    QLabel* TitleLabel() const { return m_title; }
    QLabel* TextLabel() const { return m_text; }
    // The picture shown last (its resource path), empty before any.
    QString PicturePath() const { return m_picturePath; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplySizes();
    void SetMessage(const char* picture, const QString& title, const QString& text);

    QLabel* m_picture;
    QLabel* m_title;
    QLabel* m_text;
    int m_pictureWidth = 0, m_pictureHeight = 0;
    int m_titleWidth = 0, m_titleHeight = 0;
    int m_textWidth = 0, m_textHeight = 0;
    QFrame* m_frame;
    QString m_picturePath;
};

class MyZipTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit MyZipTreeWidget(QWidget* parent = nullptr);
protected:
    void keyPressEvent(QKeyEvent* event) override;
};
