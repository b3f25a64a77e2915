// The media player: the time text and title rules, the theme sheets, the
// controls mirroring the player's state, the playlist model, the video
// widget's full-screen keys, the brightness histogram and the audio levels
// on known samples, and a real clip loaded and played through Qt
// Multimedia (its duration text, an unreadable file's error text, an
// ".m3u" file queued as its entries, the decoder's buffers).
#include "tests/support/KeyWalk.h"
#include "tests/support/KeyboardCheck.h"
#include "tests/support/ProgramResources.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/dialogs/KeyboardFocus.h"
#include "recovery/ui/media/HistogramWidget.h"
#include "recovery/ui/media/Player.h"
#include "recovery/ui/media/PlayerControls.h"
#include "recovery/ui/media/PlayerTables.h"
#include "recovery/ui/media/PlaylistModel.h"
#include "recovery/ui/media/VideoWidget.h"

#include <QAbstractVideoBuffer>
#include <QLabel>
#include <QMediaPlaylist>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>
#include <QVideoProbe>
#include <QtTest>

#include <glib-object.h>

#include <cstring>
#include <mutex>

namespace tst_media_player {

namespace {

// No sound device on a test machine: the player's audio goes to a sink
// that swallows it (set before the first player is made).
const bool kQuietAudio = [] {
    // A sink that the environment already names is kept. This runs while the program's static
    // objects are set up, before main and so before a player can exist.
    if (qEnvironmentVariableIsEmpty("QT_GSTREAMER_PLAYBIN_AUDIOSINK"))
        qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    // The value carries no information; it gives the initialiser a result that initTestCase can
    // refer to.
    return true;
}();

// What the preview window hands the pane: its theme (Vibrant unless told)
// and the program's seek slider.
MediaHost Host(int theme = 3)
{
    // The scale is fixed at 1.0; a test that needs another one changes the returned copy.
    MediaHost host;
    host.theme = theme;
    host.scale = 1.0;
    // The pane asks for its seek slider through this function, as it does not link the slider's
    // class itself. sliderHeldDown checks that the player really holds a MySlider.
    host.newSeekSlider = [](QWidget* parent) -> QSlider* { return new MySlider(parent); };
    return host;
}

// Builds the path without looking whether the file is there; the tests that play clip5.mp4 check
// that first, so a lacking fixture is reported by its path.
QString Clip(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/media/") + name;
}

// A video frame of raw bytes in memory.
QVideoFrame Frame(const QByteArray& bytes, QSize size, int bytesPerLine, QVideoFrame::PixelFormat format)
{
    // The frame gets memory of its own, as long as bytes, so the copy fits exactly and the
    // caller's array may go. bytesPerLine may be larger than a row of pixels, which is how a test
    // puts padding into a frame.
    QVideoFrame frame(bytes.size(), size, bytesPerLine, format);
    // The bytes can be reached just while the frame is mapped. It is unmapped again so that the
    // code under test can map it for reading.
    if (frame.map(QAbstractVideoBuffer::WriteOnly)) {
        std::memcpy(frame.bits(), bytes.constData(), size_t(bytes.size()));
        frame.unmap();
    }
    return frame;
}

// The rate is the same in every format made here; the tests vary what decides how a sample is
// read. Byte order and codec have defaults, and two rows of audioLevels_data change them to get a
// format that is refused.
QAudioFormat Pcm(int channels, int bits, QAudioFormat::SampleType type,
                 QAudioFormat::Endian order = QAudioFormat::LittleEndian, const char* codec = "audio/pcm")
{
    QAudioFormat f;
    f.setSampleRate(8000);
    f.setChannelCount(channels);
    f.setSampleSize(bits);
    f.setSampleType(type);
    f.setByteOrder(order);
    f.setCodec(QLatin1String(codec));
    return f;
}

// Writes the values in little-endian order whatever machine runs the test, to match the default
// order of Pcm. The qint16 values 100 and -16384 become the bytes 64 00 00 C0.
template <typename T>
QByteArray Samples(std::initializer_list<T> values)
{
    QByteArray bytes;
    for (T v : values) {
        char raw[sizeof(T)];
        qToLittleEndian(v, raw);
        bytes.append(raw, int(sizeof(T)));
    }
    return bytes;
}

// The bits of each float are copied into an integer of the same size, which Samples can put in
// order: 0.5 is 0x3F000000 and becomes 00 00 00 3F.
QByteArray Floats(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (float v : values) {
        quint32 raw;
        std::memcpy(&raw, &v, 4);
        bytes += Samples<quint32>({raw});
    }
    return bytes;
}

// Holds each libav video decoder that GStreamer plugs into a bin from
// start() on while it lives (made before the player that it watches, so
// that it outlives the player's pipeline).
class DecoderRecorder {
public:
    // False while GStreamer is not set up (no player made yet).
    bool start()
    {
        // The type is known by name only after GStreamer has registered it, so a call before the
        // first player returns false and may be repeated later. Once the hook is set, further
        // calls change nothing and return true.
        const GType binType = g_type_from_name("GstBin");
        if (binType != 0 && hook == 0)
            signal = g_signal_lookup("element-added", binType);
        // An emission hook sees the signal of every bin in the process, not of one pipeline, which
        // is why Added has to filter. It is given this object's address, so the recorder must stay
        // where it is until the hook is removed.
        if (signal != 0 && hook == 0)
            hook = g_signal_add_emission_hook(signal, 0, &DecoderRecorder::Added, this, nullptr);
        return hook != 0;
    }
    ~DecoderRecorder()
    {
        // The hook goes first, so that no decoder is added while the references are being given
        // back.
        if (hook != 0)
            g_signal_remove_emission_hook(signal, hook);
        // Gives back the reference that Added took on each.
        for (GObject* decoder : decoders)
            g_object_unref(decoder);
    }
    // The "direct-rendering" setting of each decoder seen.
    QVector<bool> directRendering()
    {
        // Added runs in whichever thread puts an element into a bin, so the list is shared between
        // threads.
        const std::lock_guard<std::mutex> hold(lock);
        QVector<bool> values;
        for (GObject* decoder : decoders) {
            // g_object_get writes a gboolean, which is an int; the address of a C++ bool would be
            // too small for it.
            gboolean on = FALSE;
            g_object_get(decoder, "direct-rendering", &on, nullptr);
            values.append(on != FALSE);
        }
        // In the order in which the decoders were plugged in, an entry for each, so the length
        // also tells how many there were.
        return values;
    }

private:
    // Static because GLib calls it as a plain C function; the recorder comes back through the last
    // argument.
    static gboolean Added(GSignalInvocationHint*, guint count, const GValue* values, gpointer self)
    {
        auto* recorder = static_cast<DecoderRecorder*>(self);
        // The first value is the bin that sends the signal, the second the element that was added.
        // The count and the type are checked before the value is read.
        GObject* element = count >= 2 && G_VALUE_HOLDS_OBJECT(&values[1])
                               ? static_cast<GObject*>(g_value_get_object(&values[1]))
                               : nullptr;
        // The name picks the libav decoders, and the second test leaves out those without the
        // setting, so that directRendering() never asks for a property that does not exist.
        if (element && g_str_has_prefix(G_OBJECT_TYPE_NAME(element), "avdec_")
            && g_object_class_find_property(G_OBJECT_GET_CLASS(element), "direct-rendering")) {
            const std::lock_guard<std::mutex> hold(recorder->lock);
            // The reference keeps the decoder alive after its pipeline has let go of it, so its
            // setting can still be read.
            recorder->decoders.append(G_OBJECT(g_object_ref(element)));
        }
        // TRUE keeps the hook in place for the next element; FALSE would remove it after the
        // first.
        return TRUE;
    }
    // 0 stands for "not found yet" here and for "not set" in hook; start() and the destructor rely
    // on that.
    guint signal = 0;
    gulong hook = 0;
    std::mutex lock;
    QVector<GObject*> decoders;
};

} // namespace

} // namespace tst_media_player
// The macro specialises a template of Qt's and has to stand outside any namespace, so the test's
// namespace is closed before it and opened again after. The columns of type QVector<qreal> below
// need it.
Q_DECLARE_METATYPE(QVector<qreal>)
namespace tst_media_player {

// Qt Test calls the private slots one after another; a slot whose name ends in _data fills the
// table for the test of the same name, which then runs once per row. The tests call the player's
// slots directly where no real media is needed and play a clip where the pipeline itself matters.
class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Uses the constant, whose initialiser has chosen the silent sink before main began.
        QVERIFY(kQuietAudio);
    }

    void timeText_data()
    {
        // Both in whole seconds, the unit of TimeText; timeText turns them into the milliseconds
        // that the player's slots take.
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing known") << 0LL << 0LL << QString();
        // 200 seconds are 3 x 60 + 20.
        QTest::newRow("start of a known duration") << 0LL << 200LL << QStringLiteral("00:00 / 03:20");
        QTest::newRow("minute and seconds") << 65LL << 200LL << QStringLiteral("01:05 / 03:20");
        QTest::newRow("position without duration") << 7LL << 0LL << QStringLiteral("00:07 / 00:00");
        // Hours appear just when the duration is above 3600 seconds. At exactly 3600 the text
        // keeps minutes and seconds, and the 60 minutes wrap to 00.
        QTest::newRow("exactly an hour keeps mm:ss") << 3599LL << 3600LL << QStringLiteral("59:59 / 00:00");
        // The duration decides the form of both halves: 61 seconds get an hours field too.
        QTest::newRow("one second more shows hours") << 61LL << 3601LL << QStringLiteral("00:01:01 / 01:00:01");
        // 61 hours and 5 seconds: the hours are taken modulo 60, so 61 shows as 01.
        QTest::newRow("hours wrap at 60") << 0LL << 61 * 3600LL + 5 << QStringLiteral("00:00:00 / 01:00:05");
    }
    void timeText()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(QString, text);
        QCOMPARE(PlayerTables::TimeText(position, duration), text);
        // The player shows the same through its slots (milliseconds in).
        Player player(Host());
        // The extra 999 ms make sure that the slots cut to whole seconds and do not round: 200999
        // ms has to stay 200 s, and 999 ms has to stay 0. The duration goes in first, as the form
        // of the text depends on it.
        player.durationChanged(duration * 1000 + 999);
        player.positionChanged(position * 1000 + 999);
        QCOMPARE(player.timeLabel->text(), text);
        // The slider counts seconds, not milliseconds.
        QCOMPARE(player.positionSlider->maximum(), int(duration));
    }

    void titleAndSheets()
    {
        // The separator belongs to the status: it is there even when the title is empty, and it
        // goes when the status is.
        QCOMPARE(PlayerTables::WindowTitle(QString(), QStringLiteral("Buffering 5%")), QStringLiteral(" | Buffering 5%"));
        QCOMPARE(PlayerTables::WindowTitle(QStringLiteral("A - B"), QString()), QStringLiteral("A - B"));
        // The theme's number picks the picture folder (1 Light, 2 Dark, 3 Vibrant). Hover, pressed
        // and checked share one picture, so just two files are needed for a button without a
        // disabled look.
        QCOMPARE(PlayerTables::ToolButtonSheet(3, "img_Play"),
                 QStringLiteral("QToolButton{background-color: transparent; border: 0px;color:#FFFFFF;border-radius: 0px;}"
                                "QToolButton{border-image: url(:/images/Player/Vibrant/img_Play.png)}"
                                "QToolButton:hover { border-image: url(:/images/Player/Vibrant/img_PlayHover.png)}"
                                "QToolButton:pressed { border-image: url(:/images/Player/Vibrant/img_PlayHover.png);}"
                                "QToolButton:checked { border-image: url(:/images/Player/Vibrant/img_PlayHover.png);}"));
        // With the third argument true a rule for the disabled button is added at the end; the
        // stop button is the one that needs it.
        QVERIFY(PlayerTables::ToolButtonSheet(1, "img_VideoStop", true)
                    .endsWith(QStringLiteral("QToolButton:disabled { border-image: url(:/images/Player/Light/img_VideoStopDisable.png);}")));
        // The groove's height keeps its fraction at scale 1.5 and is not rounded, while the
        // margins are whole pixels.
        QCOMPARE(PlayerTables::SliderSheet(2, 1.5, "img_VideoSlider"),
                 QStringLiteral("QSlider::groove:horizontal {border: 1px;height:7.5px;background-color: rgb(220,220,220);"
                                "margin: 6px 0;}QSlider::handle:horizontal {image: url(:/images/Player/Dark/img_VideoSlider.png);"
                                "margin: -6px 0;border-radius: 0px;}"));
        // The values next to the valid range on both sides, and the largest that the program's
        // one-byte theme code can hold.
        for (int theme : {0, 4, 255}) {
            QVERIFY(PlayerTables::ToolButtonSheet(theme, "img_Play").isEmpty());
            QVERIFY(PlayerTables::FullScreenButtonSheet(theme).isEmpty());
            QVERIFY(PlayerTables::SliderSheet(theme, 1.0, "img_SoundSlider").isEmpty());
        }
        // A theme outside 1 to 3 leaves every control of a new player bare.
        {
            // The same rule seen from outside: the pane can be built with such a theme and simply
            // has no sheets.
            Player player(Host(0));
            QVERIFY(player.controls->playButton->styleSheet().isEmpty());
            QVERIFY(player.controls->volumeSlider->styleSheet().isEmpty());
            QVERIFY(player.positionSlider->styleSheet().isEmpty());
            QVERIFY(player.fullScreenButton->styleSheet().isEmpty());
        }
    }

    // The controls follow the player's state and mute; a value already
    // shown changes nothing; clicks ask for what the state allows.
    void controlsMirrorThePlayer()
    {
        // Built without a player, so the test plays its part: the signals are what the controls
        // ask for, and setState and setMuted are what a player would report back.
        PlayerControls c(3, 1.0);
        QSignalSpy play(&c, &PlayerControls::play);
        QSignalSpy pause(&c, &PlayerControls::pause);
        QSignalSpy stop(&c, &PlayerControls::stop);
        QSignalSpy muting(&c, &PlayerControls::changeMuting);
        // New controls show the stopped state, in which there is nothing to stop and a click on
        // the play button asks to play.
        QVERIFY(!c.stopButton->isEnabled());
        c.playButton->click();
        QCOMPARE(play.count(), 1);

        // While playing the same button shows the pause picture and its click asks for a pause.
        // The click itself sets no state here; the next setState call does.
        c.setState(QMediaPlayer::PlayingState);
        QVERIFY(c.stopButton->isEnabled());
        QVERIFY(c.playButton->styleSheet().contains(QLatin1String("img_Pause.png")));
        c.playButton->click();
        QCOMPARE(pause.count(), 1);
        c.stopButton->click();
        QCOMPARE(stop.count(), 1);

        // Paused still counts as something to stop, but the button offers play again.
        c.setState(QMediaPlayer::PausedState);
        QVERIFY(c.stopButton->isEnabled());
        QVERIFY(c.playButton->styleSheet().contains(QLatin1String("img_Play.png")));
        c.playButton->click();
        QCOMPARE(play.count(), 2);

        // The sheet of a state already shown is not set again.
        c.playButton->setStyleSheet(QStringLiteral("QToolButton{}"));
        // The marker sheet set above would be overwritten if the controls styled the button once
        // more.
        c.setState(QMediaPlayer::PausedState);
        QCOMPARE(c.playButton->styleSheet(), QStringLiteral("QToolButton{}"));
        c.setState(QMediaPlayer::StoppedState);
        QVERIFY(!c.stopButton->isEnabled());
        QVERIFY(c.playButton->styleSheet().contains(QLatin1String("img_Play.png")));

        // The click asks for the opposite of what is shown: true while the sound is on, false once
        // setMuted(true) has been called. takeFirst empties the spy, so the second takeFirst reads
        // the second click.
        c.muteButton->click();
        QCOMPARE(muting.takeFirst().at(0).toBool(), true);
        c.setMuted(true);
        QVERIFY(c.muteButton->styleSheet().contains(QLatin1String("img_VolumeMute.png")));
        c.muteButton->setStyleSheet(QStringLiteral("QToolButton{}"));
        // The same marker trick as for the play button.
        c.setMuted(true);
        QCOMPARE(c.muteButton->styleSheet(), QStringLiteral("QToolButton{}"));
        c.muteButton->click();
        QCOMPARE(muting.takeFirst().at(0).toBool(), false);
        c.setMuted(false);
        QVERIFY(c.muteButton->styleSheet().contains(QLatin1String("img_Volume.png")));
    }

    // By the keyboard at the program's scale of 1.5 in the Light theme:
    // Tab walks the player's controls, and each shows the keyboard's focus
    // frame clearly against its face, the full-screen button too (it is
    // drawn at the scale of the buttons beside it).
    void controlsShowTheKeyboardFocus()
    {
        // The button pictures come from the program's resources; without them the faces to compare
        // would be bare.
        InitProgramResources();
        // The theme and the scale are global to the program, so the old values are kept and put
        // back at the end for the tests that follow.
        const uint8_t theme = gApp.nThemeCode;
        const float scale = gApp.fScaleFactor;
        gApp.nThemeCode = 1;
        gApp.fScaleFactor = 1.5f;
        KeyboardFocus::Install();
        // The theme and the scale are set twice, in the globals above and in the host, so that the
        // pane and the keyboard frame are drawn for the same look.
        MediaHost host = Host(1);
        host.scale = 1.5;
        QWidget window;
        // A stop outside the player, so that the focus has a place to start from and the walk
        // enters the player by Tab.
        auto* before = new QPushButton(QStringLiteral("before"), &window);
        auto* player = new Player(host, &window);
        auto* box = new QVBoxLayout(&window);
        box->addWidget(before);
        box->addWidget(player);
        window.resize(640, 480);
        window.show();
        window.activateWindow();
        // Just the active window has a focus widget, so Tab would lead nowhere before this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> ring = AgTest::TabRing();
        // Checked on its own, because the loop below looks only at what the ring holds and would
        // pass silently without this button.
        QVERIFY2(ring.contains(player->fullScreenButton), qPrintable(AgTest::StopNames(ring).join(", ")));
        for (QWidget* stop : ring) {
            // The sliders are stops too, but the frame is compared on the buttons alone.
            if (stop == before || !qobject_cast<QAbstractButton*>(stop))
                continue;
            // Ends because the stop was taken from the ring that Tab walks.
            while (QApplication::focusWidget() != stop)
                AgTest::PressKey(Qt::Key_Tab);
            // Lets the button repaint with the focus before its picture is taken.
            QApplication::processEvents();
            const QImage focused = AgTest::keycheck::Look(stop);
            // Moves the focus on, so the picture taken in the check below shows the same button
            // without it. The difference between the two pictures is the frame.
            AgTest::PressKey(Qt::Key_Tab);
            QApplication::processEvents();
            QVERIFY2(AgTest::keycheck::ClearMark(AgTest::keycheck::Look(stop), focused),
                     qPrintable(AgTest::StopName(stop)));
        }
        // Both buttons have to follow the same scale, or the full-screen button would look out of
        // place beside the others.
        QCOMPARE(player->fullScreenButton->size(), player->controls->playButton->size());
        gApp.nThemeCode = theme;
        gApp.fScaleFactor = scale;
    }

    // The slider is logarithmic, the player linear.
    void volumeScales_data()
    {
        // The player's volume from 0 to 100, and the slider position expected for it. The position
        // is worked out with Qt's own conversion: 10 gives 37, 50 gives 90 and 100 gives 99.
        QTest::addColumn<int>("linear");
        QTest::addColumn<int>("slider");
        QTest::newRow("silent") << 0 << 0;
        for (int linear : {10, 50, 100})
            QTest::addRow("linear %d", linear)
                << linear
                << qRound(QAudio::convertVolume(linear / 100.0, QAudio::LinearVolumeScale, QAudio::LogarithmicVolumeScale)
                          * 100);
    }
    void volumeScales()
    {
        QFETCH(int, linear);
        QFETCH(int, slider);
        PlayerControls c(3, 1.0);
        QSignalSpy volume(&c, &PlayerControls::changeVolume);
        // Plays the part of the player reporting its volume; the slider then moves, and its move
        // sends changeVolume back.
        c.setVolume(linear);
        QCOMPARE(c.volumeSlider->value(), slider);
        // At silence both scales meet at 0, so neither a lift nor a sent volume is asked for.
        if (slider != 0) {
            QVERIFY(slider > linear || linear == 100); // the log scale lifts low volumes
            // Full volume lands just below the end of the slider, at 99, which is why 100 is not
            // demanded.
            QVERIFY(slider >= 95 || linear < 100);
            QVERIFY(!volume.isEmpty());
            // The slider holds whole numbers, so the way back can be off by a fraction: 37 on the
            // slider is 0.1003 of the linear volume, which has to come out as 10, give or take
            // one.
            QVERIFY(qAbs(volume.last().at(0).toInt() - linear) <= 1);
        }
    }

    void playlistModel()
    {
        // A model without a playlist is a valid, empty one with a single column.
        PlaylistModel model;
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.index(0, 0).isValid());
        QCOMPARE(model.columnCount(), 1);

        // Handed to the model without a parent. The QPointer turns null when the playlist is
        // destroyed, which shows further down that the model owns it.
        auto* first = new QMediaPlaylist;
        QPointer<QMediaPlaylist> firstAlive(first);
        model.attachPlaylist(first);
        // Made after the playlist is attached, so that just the additions and the removal are
        // counted.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        first->addMedia(QUrl::fromLocalFile(QStringLiteral("/tmp/some dir/clip one.mp4")));
        // The percent sign is part of the file's name. The row has to show the name as it is on
        // disk, not with "%20" turned into a space.
        first->addMedia(QUrl::fromLocalFile(QStringLiteral("/tmp/b%20c.wav")));
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(model.rowCount(), 2);
        // The list is flat: a row has no rows under it, and no parent.
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        QVERIFY(!model.index(2, 0).isValid());
        QVERIFY(!model.index(0, 1).isValid());
        QVERIFY(!model.parent(model.index(0, 0)).isValid());
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("clip one.mp4"));
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("b%20c.wav"));
        // Just the name is given out; another role gets an invalid value.
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
        // A value set by hand takes the place of the file's name in that row.
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("named"), Qt::EditRole));
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("named"));

        first->clear(); // removal of every row clears the stored values
        // Two rows go with one signal, since the playlist drops them as one range.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.itemData.isEmpty());

        model.attachPlaylist(new QMediaPlaylist);
        QVERIFY(firstAlive.isNull()); // the replaced playlist is deleted
        // Attaching the present playlist again must not take it for a replaced one and delete it,
        // or the model would be left with a dangling pointer.
        model.attachPlaylist(model.mediaPlaylist()); // the same one again stays
        QVERIFY(model.mediaPlaylist());
    }

    void videoWidgetFullScreen()
    {
        QWidget window;
        window.resize(320, 240);
        auto* video = new VideoWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(video->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        // Read for the inactive window, where the area around the picture has to stay black as
        // well.
        QCOMPARE(video->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::black));

        // Marked as ignored before it is sent, so that it ends up ignored unless somebody accepts
        // it.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        esc.ignore();
        QApplication::sendEvent(video, &esc);
        QVERIFY(!esc.isAccepted()); // not in full screen: the key goes on
        QVERIFY(!video->isFullScreen());

        // Going in and out of full screen passes through the window system, so the state is waited
        // for instead of read at once.
        QTest::mouseDClick(video, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(video->isFullScreen(), 10000);
        QKeyEvent esc2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(video, &esc2);
        QVERIFY(esc2.isAccepted());
        QTRY_VERIFY_WITH_TIMEOUT(!video->isFullScreen(), 10000);

        // One event is sent twice: the same keys lead into full screen and out again.
        QKeyEvent altEnter(QEvent::KeyPress, Qt::Key_Enter, Qt::AltModifier);
        QApplication::sendEvent(video, &altEnter);
        QTRY_VERIFY_WITH_TIMEOUT(video->isFullScreen(), 10000);
        QApplication::sendEvent(video, &altEnter);
        QTRY_VERIFY_WITH_TIMEOUT(!video->isFullScreen(), 10000);
    }

    void histogramOfFrames_data()
    {
        // The expected bins are relative to the fullest one, which is 1.0, so they do not depend
        // on the number of pixels.
        QTest::addColumn<QVideoFrame>("frame");
        QTest::addColumn<int>("levels");
        QTest::addColumn<QVector<qreal>>("expected");
        // Spells out the few bins that are not zero and fills up the rest.
        auto only = [](int levels, QVector<std::pair<int, qreal>> bins) {
            QVector<qreal> v(levels, 0.0);
            for (auto b : bins)
                v[b.first] = b.second;
            return v;
        };
        // 6 x 2 luminance with a 8-byte stride (the padding must not count),
        // then the two chroma planes.
        QByteArray yuv(8 * 2 + 2 * 4, char(0x33));
        // Six pixels in each of the two rows get 200; the two padding bytes of a row keep 0x33.
        // Counted by mistake, these would show up in bin 51 x 128 / 256 = 25.
        for (int i = 0; i < 6; ++i)
            yuv[i] = yuv[8 + i] = char(200);
        // 200 x 128 / 256 = 100, and with a single brightness that bin is the fullest.
        QTest::newRow("uniform YUV420P: one full bin")
            << Frame(yuv, QSize(6, 2), 8, QVideoFrame::Format_YUV420P) << 128 << only(128, {{100, 1.0}});
        // Two of the twelve pixels change to 0 and 255. With 16 bins they fall into 0 and 15, and
        // the other ten into 200 x 16 / 256 = 12 (cut from 12.5). One against ten gives 0.1.
        QByteArray nv12 = yuv;
        nv12[0] = char(0);
        nv12[1] = char(255);
        QTest::newRow("NV12: bins share the fullest")
            << Frame(nv12, QSize(6, 2), 8, QVideoFrame::Format_NV12) << 16
            << only(16, {{0, 0.1}, {15, 0.1}, {12, 1.0}});
        // RGB32: white, black, and two greys of qGray 128.
        const QByteArray rgb = Samples<quint32>({0xFFFFFFFFu, 0xFF000000u, 0xFF808080u, 0xFF808080u});
        // With four bins white falls into 3, black into 0 and the grey into 128 x 4 / 256 = 2. The
        // grey is there twice, so the single ones come to 0.5.
        QTest::newRow("RGB32 through its image")
            << Frame(rgb, QSize(4, 1), 16, QVideoFrame::Format_RGB32) << 4 << only(4, {{3, 0.5}, {0, 0.5}, {2, 1.0}});
        // A frame that cannot be read still gives the number of bins asked for, so a view need not
        // treat it as a special case.
        QTest::newRow("no image equivalent: all zeros")
            << Frame(QByteArray(16, char(0x80)), QSize(4, 2), 8, QVideoFrame::Format_UYVY) << 8 << QVector<qreal>(8, 0.0);
        QTest::newRow("empty frame: all zeros") << QVideoFrame() << 128 << QVector<qreal>(128, 0.0);
        // No bins asked for means an empty result, with nothing to divide by.
        QTest::newRow("no bins") << Frame(yuv, QSize(6, 2), 8, QVideoFrame::Format_YUV420P) << 0 << QVector<qreal>();
    }
    void histogramOfFrames()
    {
        QFETCH(QVideoFrame, frame);
        QFETCH(int, levels);
        QFETCH(QVector<qreal>, expected);
        // Called directly, without the worker thread that histogramWidgetWorker goes through.
        const QVector<qreal> got = FrameProcessor::Histogram(frame, levels);
        // Compared first: a failed QCOMPARE leaves the function, so the loop below stays within
        // both lists.
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got[i] - expected[i]) < 1e-9, qPrintable(QStringLiteral("bin %1: %2").arg(i).arg(got[i])));
    }

    // Through the widget's worker thread: the histogram arrives, an empty
    // frame clears it even while another is in flight; paints as expected.
    void histogramWidgetWorker()
    {
        HistogramWidget w;
        // The view has 128 bins, so at this width each has a column of one pixel.
        w.resize(128, 20);
        // 64 bytes of luminance and 32 of chroma. The luminance is then set to 255 throughout,
        // which fills the last bin and no other.
        QByteArray yuv(16 * 4 * 3 / 2, char(0x80));
        std::memset(yuv.data(), 255, 16 * 4);
        w.processFrame(Frame(yuv, QSize(16, 4), 16, QVideoFrame::Format_YUV420P));
        // The result comes from the other thread through the event loop, so it is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(w.bins().size(), 128, 30000);
        QCOMPARE(w.bins()[127], 1.0);
        QImage shot = w.grab().toImage();
        // The column of bin 126 is empty and stays black, the last one is full and green. The
        // factor allows for a screen with more device pixels: a shot 256 wide is read at 252.
        QCOMPARE(QColor(shot.pixel(126 * shot.width() / 128, 10)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(shot.width() - 1, 10)), QColor(Qt::green));

        w.processFrame(QVideoFrame());
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(w.bins().begin(), w.bins().end(), [](qreal v) { return v == 0.0; }), 30000);
        shot = w.grab().toImage();
        // Read in the lowest row, where even the shortest bar would show.
        QCOMPARE(QColor(shot.pixel(shot.width() - 1, shot.height() - 1)), QColor(Qt::black));
    }

    void audioLevels_data()
    {
        // A level is the channel's largest distance from silence, divided by the format's full
        // scale.
        QTest::addColumn<QAudioFormat>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QVector<qreal>>("levels");
        // The sign does not count: -16384 is the peak, not 3000.
        QTest::newRow("mono s16, peak 16384")
            << Pcm(1, 16, QAudioFormat::SignedInt) << Samples<qint16>({100, -16384, 3000})
            << QVector<qreal>{16384.0 / 32767.0};
        // The samples alternate between the channels: 32767 and -32767 belong to the left, 10 and
        // -20 to the right.
        QTest::newRow("stereo s16, channels apart")
            << Pcm(2, 16, QAudioFormat::SignedInt) << Samples<qint16>({32767, 10, -32767, -20})
            << QVector<qreal>{1.0, 20.0 / 32767.0};
        // The middle of the unsigned range lies between two values, at 127.5, so silence at 128
        // gives 0.5 / 127.5, about 0.004, and not zero.
        QTest::newRow("u8 silence") << Pcm(1, 8, QAudioFormat::UnSignedInt) << QByteArray(64, char(128))
                                    << QVector<qreal>{qAbs(128 - 127.5) / 127.5};
        // The full scale is 127 here, so -127 gives exactly 1.0.
        QTest::newRow("s8") << Pcm(1, 8, QAudioFormat::SignedInt) << Samples<qint8>({-127, 5}) << QVector<qreal>{1.0};
        // The full scale for floats is a little above 1, so a sample of 0.5 gives slightly less
        // than 0.5.
        QTest::newRow("float") << Pcm(2, 32, QAudioFormat::Float) << Floats({0.5f, -0.25f})
                               << QVector<qreal>{0.5 / 1.00003, 0.25 / 1.00003};
        QTest::newRow("s32") << Pcm(1, 32, QAudioFormat::SignedInt) << Samples<qint32>({-1073741824})
                             << QVector<qreal>{1073741824.0 / 2147483647.0};
        // The 12 bytes are two frames of two 3-byte samples. A size without a known full scale
        // still gives a value for each channel, zero, unlike the refused formats below, which give
        // none.
        QTest::newRow("24-bit: peak 0, zeros") << Pcm(2, 24, QAudioFormat::SignedInt) << QByteArray(12, char(0x7F))
                                               << QVector<qreal>{0.0, 0.0};
        // An empty list although the format has two channels; the widget has to cope with that, as
        // audioLevels checks.
        QTest::newRow("big-endian: none")
            << Pcm(2, 16, QAudioFormat::SignedInt, QAudioFormat::BigEndian) << Samples<qint16>({1000, 1000}) << QVector<qreal>();
        QTest::newRow("another codec: none")
            << Pcm(1, 16, QAudioFormat::SignedInt, QAudioFormat::LittleEndian, "audio/x-raw") << Samples<qint16>({1000})
            << QVector<qreal>();
    }
    void audioLevels()
    {
        QFETCH(QAudioFormat, format);
        QFETCH(QByteArray, data);
        QFETCH(QVector<qreal>, levels);
        const QAudioBuffer buffer(data, format);
        // The function is tested first and the widget after it with the same buffer, so a failure
        // shows in which of the two it lies.
        const QVector<qreal> got = computeChannelLevels(buffer);
        QCOMPARE(got.size(), levels.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got[i] - levels[i]) < 1e-9, qPrintable(QString::number(got[i], 'g', 12)));
        // The widget makes one bar per channel even when no level is known.
        HistogramWidget w;
        // The big-endian row has two channels and no levels: two bars are made, and the loop below
        // then compares none.
        w.processBuffer(buffer);
        QCOMPARE(w.bars().size(), format.channelCount());
        for (int i = 0; i < levels.size(); ++i)
            QCOMPARE(w.bars()[i]->level(), levels[i]);
    }

    // Stereo then mono replaces the two bars by one; stopping the player
    // clears both views.
    void barsFollowTheStream()
    {
        Player player(Host());
        // The player's own view, so that stopping the player further down reaches it.
        HistogramWidget& w = *player.audioLevels;
        w.processBuffer(QAudioBuffer(Samples<qint16>({1000, 2000}), Pcm(2, 16, QAudioFormat::SignedInt)));
        QCOMPARE(w.bars().size(), 2);
        // Turns null as soon as the bar is destroyed. The test asks for that right after the next
        // buffer, so the old bars must go at once and not at some later event.
        QPointer<QAudioLevel> old(w.bars()[0]);
        w.processBuffer(QAudioBuffer(Samples<qint16>({3000}), Pcm(1, 16, QAudioFormat::SignedInt)));
        QCOMPARE(w.bars().size(), 1);
        QVERIFY(old.isNull());
        QCOMPARE(w.bars()[0]->level(), 3000.0 / 32767.0);
        // Called by hand; nothing is playing in this test.
        player.stateChanged(QMediaPlayer::StoppedState);
        QTRY_VERIFY_WITH_TIMEOUT(w.bars().isEmpty(), 30000);
        // No video frame is passed in here, so these bins do not come from a picture.
        QTRY_COMPARE_WITH_TIMEOUT(player.videoLevels->bins().size(), 128, 30000);
    }

    // Status texts and the title they make, by media status.
    void statusTexts()
    {
        // Nothing is loaded; the statuses are passed to the slot as the media player would report
        // them.
        Player player(Host());
        player.statusChanged(QMediaPlayer::LoadingMedia);
        QCOMPARE(player.StatusText(), QStringLiteral("Wait while preparing preview…"));
        // The busy cursor belongs to loading and has to be gone with the next status.
        QCOMPARE(player.cursor().shape(), Qt::BusyCursor);
        QCOMPARE(player.windowTitle(), QStringLiteral(" | Wait while preparing preview…"));
        player.statusChanged(QMediaPlayer::BufferedMedia);
        // The number comes from the media player, not from the slot's argument, so the expected
        // text asks it as well. The last per cent sign stays as it is, since just %1 is replaced.
        QCOMPARE(player.StatusText(), QStringLiteral("Wait while preparing to preview file %1%")
                                          .arg(player.mediaPlayer->bufferStatus()));
        QCOMPARE(player.cursor().shape(), Qt::ArrowCursor);
        player.bufferingProgress(40);
        QCOMPARE(player.StatusText(), QStringLiteral("Buffering 40%"));
        // A loaded file clears the status, and the title goes with it, separator included.
        player.statusChanged(QMediaPlayer::LoadedMedia);
        QCOMPARE(player.StatusText(), QString());
        QCOMPARE(player.windowTitle(), QString());
    }

    // A real clip: it loads, its duration reaches the time text, and it
    // plays on.
    void clipPlays()
    {
        const QString clip = Clip(QStringLiteral("clip5.mp4"));
        QVERIFY2(QFile::exists(clip), qPrintable(clip));
        Player player(Host());
        player.resize(480, 360);
        player.show();
        // Without a backend the player is built but cannot play, so this is checked before
        // anything is loaded, and the message names the package to install.
        QVERIFY2(player.mediaPlayer->isAvailable(), "no multimedia service (libqt5multimedia5-plugins)");
        QVERIFY(player.controls->isEnabled());
        player.loadMediaFile(clip);
        QCOMPARE(player.playlist->mediaCount(), 1);
        QCOMPARE(player.playlistModel->data(player.playlistModel->index(0, 0)).toString(), QStringLiteral("clip5.mp4"));
        player.mediaPlayer->play();
        // Duration and position arrive through the event loop. The long limits are for slow
        // machines; a wait ends as soon as its condition holds.
        QTRY_COMPARE_WITH_TIMEOUT(player.durationSeconds, qint64(5), 60000);
        QCOMPARE(player.positionSlider->maximum(), 5);
        QTRY_VERIFY_WITH_TIMEOUT(player.timeLabel->text().endsWith(QLatin1String(" / 00:05")), 60000);
        // The clip is running while the text is read, so any second from 0 to 5 is right.
        QVERIFY2(player.timeLabel->text().contains(QRegularExpression(QStringLiteral("^00:0[0-5] / 00:05$"))),
                 qPrintable(player.timeLabel->text()));
        QVERIFY(player.controls->stopButton->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaPlayer->position() > 0, 60000);
        // Stopped by the button and not by the media player, so the way from the click to the
        // player and back to the button's state is tested as a whole.
        player.controls->stopButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(player.mediaPlayer->state(), QMediaPlayer::StoppedState, 30000);
        QVERIFY(!player.controls->stopButton->isEnabled());
    }

    // The player's H.264 decoder keeps its own buffers and hands on copies
    // (decoded straight into the pipeline's buffers, the frames' bytes are
    // undefined to a memory checker), and the level view fills from the
    // probed frames, also of a clip whose middle third is damaged.
    void decoderKeepsItsOwnBuffers_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("whole clip") << false;
        QTest::newRow("damaged middle third") << true;
    }

    void decoderKeepsItsOwnBuffers()
    {
        QFETCH(bool, damaged);
        QString clip = Clip(QStringLiteral("clip5.mp4"));
        QVERIFY2(QFile::exists(clip), qPrintable(clip));
        QTemporaryDir dir;
        if (damaged) {
            QFile whole(clip);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            QByteArray bytes = whole.readAll();
            // Changes every 97th byte of the middle third and leaves the file's start and end as
            // they were. In a file of 3000 bytes that is 1000, 1097 and so on up to 1970. The XOR
            // never leaves a byte unchanged.
            for (int at = bytes.size() / 3; at < bytes.size() * 2 / 3; at += 97)
                bytes[at] = char(bytes[at] ^ 0x55);
            clip = dir.filePath(QStringLiteral("damaged.mp4"));
            // Closed at the end of this block, so the whole file is on disk before the player
            // opens it.
            QFile out(clip);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes), qint64(bytes.size()));
        }
        // Declared before the player, and therefore destroyed after it.
        DecoderRecorder decoders;
        Player player(Host());
        player.resize(480, 360);
        player.show();
        // Between two limits: the player has to exist, or GStreamer is not set up, and the clip
        // must not be loaded yet, or its decoder could be plugged in unseen.
        QVERIFY(decoders.start());
        QSignalSpy probed(player.videoProbe, &QVideoProbe::videoFrameProbed);
        player.loadMediaFile(clip);
        player.mediaPlayer->play();
        QTRY_VERIFY_WITH_TIMEOUT(probed.count() > 0, 60000);
        // The fullest bin of a histogram with pixels in it is exactly 1.0, while a cleared view
        // holds zeros alone, so this shows that a real frame was counted.
        QTRY_VERIFY_WITH_TIMEOUT(player.videoLevels->bins().contains(1.0), 60000);
        // Compares the number too: one decoder, with the setting off. None, or a second one, would
        // fail as well.
        QCOMPARE(decoders.directRendering(), QVector<bool>{false});
        player.mediaPlayer->stop();
    }

    // A file the player cannot decode ends with the player's error text.
    void damagedClipShowsTheError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.mp4"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte repeated has no structure of a media file in it, whatever the name says.
        f.write(QByteArray(20000, char(0x5A)));
        // Closed so that the player reads the complete file and not what has been flushed so far.
        f.close();
        Player player(Host());
        player.loadMediaFile(path);
        player.mediaPlayer->play();
        // A backend may report the failure as a status or as an error, and either is enough here.
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaPlayer->mediaStatus() == QMediaPlayer::InvalidMedia
                                     || player.mediaPlayer->error() != QMediaPlayer::NoError,
                                 60000);
        // The text follows by a signal and may arrive after the error itself, so it is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(player.StatusText(), player.mediaPlayer->errorString(), 30000);
        // Two empty strings would have passed the comparison above.
        QVERIFY(!player.StatusText().isEmpty());
    }

    // A found ".m3u" file is queued as its entries, not as itself.
    void m3uQueuesItsEntries()
    {
        QTemporaryDir dir;
        // In capitals, so the ending has to be recognised without regard to case.
        const QString list = dir.filePath(QStringLiteral("songs.M3U"));
        QFile f(list);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Full paths, one per line, in the encoding that file names have on this system.
        f.write(QFile::encodeName(Clip(QStringLiteral("tone3.wav"))) + "\n"
                + QFile::encodeName(Clip(QStringLiteral("clip5.mp4"))) + "\n");
        f.close();
        Player player(Host());
        QSignalSpy loaded(player.playlist, &QMediaPlaylist::loaded);
        player.loadMediaFile(list);
        // The entries are read in the background, so the count is not right directly after the
        // call.
        QTRY_COMPARE_WITH_TIMEOUT(player.playlist->mediaCount(), 2, 30000);
        QCOMPARE(player.playlistModel->data(player.playlistModel->index(0, 0)).toString(), QStringLiteral("tone3.wav"));
        QCOMPARE(player.playlistModel->data(player.playlistModel->index(1, 0)).toString(), QStringLiteral("clip5.mp4"));
        // What was opened is still remembered as the list file itself, although the playlist holds
        // its entries.
        QCOMPARE(player.urlList, QList<QUrl>{QUrl::fromLocalFile(list)});
    }

    // Held down, the slider stays where the user holds it; a drag seeks.
    void sliderHeldDown()
    {
        Player player(Host());
        // 100 seconds, shown as 01:40 below.
        player.durationChanged(100000);
        player.positionChanged(10000);
        QCOMPARE(player.positionSlider->value(), 10);
        // The same state that a pressed mouse button gives the slider.
        player.positionSlider->setSliderDown(true);
        // The player moves on to 50 seconds. The slider's handle stays at 10, or it would be
        // pulled away under the user's hand, while the time text follows the player.
        player.positionChanged(50000);
        QCOMPARE(player.positionSlider->value(), 10);
        QCOMPARE(player.timeLabel->text(), QStringLiteral("00:50 / 01:40"));
        player.positionSlider->setSliderDown(false);
        // The place 30 on a length of 100, in a range from 0 to 100, gives the value 30.
        QCOMPARE(MySlider::ValueAt(30, 100, 0, 100), 30);
        // The slider is the program's, and a click on it seeks (wired by
        // name, as the pane does not link the program's class).
        QVERIFY(qobject_cast<MySlider*>(player.positionSlider));
        // disconnect returns true only when there was such a connection to cut, so this proves the
        // wiring without a click. It also cuts it, which is why it comes last.
        QVERIFY(QObject::disconnect(player.positionSlider, SIGNAL(emitClicked(int)), &player, SLOT(seek(int))));
    }
};

} // namespace tst_media_player

// Makes a main with a QApplication, which the widgets need, and runs the slots. The class is
// declared in a .cpp file, so the code that moc makes for it has to be included after this.
QTEST_MAIN(tst_media_player::TestMediaPlayer)
#include "tst_media_player.moc"
