// SPDX-FileCopyrightText: 2026 Observação contributors
// SPDX-License-Identifier: MIT

// The installed demo host reading its list from SQLite: the bundled sample's file gives
// what the packet gives; bad URLs, files and SQL end with one line and their status.
#include "support/DemoTree.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct HostRun
{
    int status = -1;
    QString out, err;
};

HostRun host(const QStringList &args)
{
    QProcess p;
    p.start(demoHost(),
            QStringList {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--json")} + args);
    HostRun run;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "observacao-host did not end: " << qPrintable(args.join(u' '));
        return run;
    }
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// Standard error without Qt's own chatter about the run-time directory.
QStringList errorLines(const HostRun &run)
{
    QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString &l) { return l.startsWith(QLatin1String("QStandardPaths:")); });
    return lines;
}

class DemoDatabase : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureDemoTreeInstalled(); }
    const QString sample = demoTree() + QStringLiteral("/share/observacao/samples/observacoes.sqlite");
    QTemporaryDir dir;
};

} // namespace

TEST_F(DemoDatabase, TheSampleFileGivesWhatThePacketGives)
{
    ASSERT_TRUE(QFile::exists(sample)) << qPrintable(sample);
    const QStringList keys {QStringLiteral("--keys"), QStringLiteral("1 3 Return Delete 0 7 Return Alt+C"),
                            QStringLiteral("--keys"), QStringLiteral("1 7 Return Alt+C")};
    const HostRun packet = host(keys);
    ASSERT_EQ(packet.status, 0) << qPrintable(packet.err);
    for (const QString &url : {QStringLiteral("sqlite:") + sample, sample}) {
        const HostRun db = host(QStringList {QStringLiteral("--database"), url} + keys);
        EXPECT_EQ(db.status, 0) << qPrintable(db.err);
        EXPECT_EQ(db.out, packet.out);
    }
    // A query of its own: the fields it selects, in its order.
    const HostRun some
        = host({QStringLiteral("--database"), QStringLiteral("sqlite:") + sample, QStringLiteral("--query"),
                QStringLiteral("SELECT CDOCORR, DSOCORR AS DSOBS, DSOCORR FROM observacoes WHERE "
                               "FLATIVO"),
                QStringLiteral("--keys"), QStringLiteral("0 1 Return Alt+C")});
    EXPECT_EQ(some.status, 0) << qPrintable(some.err);
    EXPECT_TRUE(some.out.contains(QStringLiteral(R"("items":["01","Retirar a cebola do prato")")))
        << qPrintable(some.out);
}

TEST_F(DemoDatabase, BadDatabasesEndWithOneLineAndTheirStatus)
{
    const QString missing = dir.filePath(QStringLiteral("nenhum.sqlite"));
    const QString notADatabase = dir.filePath(QStringLiteral("texto.sqlite"));
    QFile f(notADatabase);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    struct Case
    {
        QStringList args;
        int status;
        QString named; // the error line names it
    };
    const QString db = QStringLiteral("--database");
    const QList<Case> cases {
        {{db, QStringLiteral("postgresql://eu:segredo@localhost/loja")}, 1, QStringLiteral("PGPASSWORD")},
        {{db, QStringLiteral("mysql://localhost/loja")}, 1, QStringLiteral("mysql://")},
        {{db, QStringLiteral("sqlite:")}, 1, QStringLiteral("sqlite:")},
        {{db, sample, QStringLiteral("--list"), sample}, 1, QStringLiteral("--list")},
        {{QStringLiteral("--query"), QStringLiteral("SELECT 1")}, 1, QStringLiteral("--database")},
        {{db, QStringLiteral("sqlite:") + missing}, 4, missing},
        {{db, dir.path()}, 4, dir.path()},
        {{db, QStringLiteral("sqlite:") + notADatabase}, 8, notADatabase},
        {{db, sample, QStringLiteral("--query"), QStringLiteral("SELEC * FROM observacoes")},
         8,
         QStringLiteral("SELEC")},
        {{db, sample, QStringLiteral("--query"), QStringLiteral("SELECT * FROM nenhuma")},
         8,
         QStringLiteral("nenhuma")},
        // Port 1 of the loopback: nothing listens there, and it answers at once.
        {{db, QStringLiteral("postgresql://eu@127.0.0.1:1/loja")}, 7, QStringLiteral("127.0.0.1")},
    };
    for (const Case &c : cases) {
        const HostRun run = host(c.args + QStringList {QStringLiteral("--keys"), QStringLiteral("Escape")});
        const QString what = c.args.join(u' ');
        EXPECT_EQ(run.status, c.status) << qPrintable(what) << "\n" << qPrintable(run.err);
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(what);
        const QStringList lines = errorLines(run);
        ASSERT_EQ(lines.size(), 1) << qPrintable(what) << "\n" << qPrintable(run.err);
        EXPECT_TRUE(lines.first().contains(c.named)) << qPrintable(lines.first());
    }
    EXPECT_FALSE(QFile::exists(missing)); // never created by the attempt
}
