#pragma once
// A local update channel for tests: a folder served by "python3 -m http.server"
// on a loopback port of its own choice, an Ed25519 key made with OpenSSL for
// the run (never kept), and the installer defaults that name its public key.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

class UpdateChannel {
public:
    // Empty when the channel is up, else what went wrong.
    QString Start()
    {
        for (const char* tool : {"openssl", "python3"})
            if (!AgTest::HaveTool(QString::fromLatin1(tool)))
                return QString::fromUtf8(AgTest::MissingTool(QString::fromLatin1(tool)));
        if (!m_dir.isValid() || !QDir().mkpath(ServeDir()))
            return QStringLiteral("no temporary folder");
        m_key = m_dir.filePath(QStringLiteral("key.pem"));
        auto r = AgTest::Run(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                         QStringLiteral("ed25519"), QStringLiteral("-out"), m_key});
        if (r.exitCode != 0)
            return QString::fromUtf8(r.err);
        r = AgTest::Run(QStringLiteral("openssl"),
                        {QStringLiteral("pkey"), QStringLiteral("-in"), m_key, QStringLiteral("-pubout"),
                         QStringLiteral("-outform"), QStringLiteral("DER")});
        if (r.exitCode != 0)
            return QString::fromUtf8(r.err);
        m_publicKey = QString::fromLatin1(r.out.toBase64());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(QStringLiteral("python3"),
                       {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                        QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
                        ServeDir(), QStringLiteral("0")});
        if (!m_server.waitForStarted(60000))
            return QStringLiteral("python3 did not start");
        QByteArray banner;
        const QRegularExpression portRe(QStringLiteral("port (\\d+)"));
        while (!portRe.match(QString::fromLatin1(banner)).hasMatch()) {
            if (!m_server.waitForReadyRead(60000))
                return QStringLiteral("no port from the web server: ") + QString::fromLatin1(banner);
            banner += m_server.readAll();
        }
        m_port = portRe.match(QString::fromLatin1(banner)).captured(1).toInt();
        return m_port > 0 ? QString() : QStringLiteral("no port");
    }
    ~UpdateChannel()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(60000);
        }
    }

    QString ServeDir() const { return m_dir.filePath(QStringLiteral("www")); }
    QString Link() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }
    QString PublicKey() const { return m_publicKey; }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

    bool Serve(const QString& name, const QByteArray& data) const
    {
        return AgTest::WriteAll(ServeDir() + QLatin1Char('/') + name, data);
    }
    // Serves data as name and its signature as name + ".sig".
    bool ServeSigned(const QString& name, const QByteArray& data) const
    {
        return Serve(name, data) && Serve(name + QStringLiteral(".sig"), Sign(ServeDir() + QLatin1Char('/') + name));
    }
    QByteArray Sign(const QString& path) const
    {
        const QString sig = m_dir.filePath(QStringLiteral("out.sig"));
        const auto r =
            AgTest::Run(QStringLiteral("openssl"),
                        {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                         QStringLiteral("-inkey"), m_key, QStringLiteral("-in"), path, QStringLiteral("-out"), sig});
        return r.exitCode == 0 ? AgTest::ReadAll(sig) : QByteArray();
    }
    // Installer defaults with the public key and an install command.
    QString WriteDefaults(const QStringList& installCommand) const
    {
        const QString path = m_dir.filePath(QStringLiteral("defaults.ini"));
        QFile::remove(path);
        QSettings d(path, QSettings::IniFormat);
        d.setValue(QStringLiteral("UpdatePublicKey"), m_publicKey);
        if (!installCommand.isEmpty())
            d.setValue(QStringLiteral("InstallCommand"), installCommand);
        d.sync();
        return path;
    }

private:
    QTemporaryDir m_dir;
    QString m_key;
    QString m_publicKey;
    QProcess m_server;
    int m_port = 0;
};
