#pragma once
// A home folder of its own with an empty "Documents" folder, for tests of
// files the program writes for the user to find there. HOME and
// XDG_CONFIG_HOME point into it while the object lives.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace testsupport {

class TempDocuments {
public:
    TempDocuments() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toLocal8Bit());
        QDir(home_.path()).mkdir(QStringLiteral("Documents"));
    }
    ~TempDocuments()
    {
        qputenv("HOME", oldHome_);
        if (oldConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    TempDocuments(const TempDocuments&) = delete;
    TempDocuments& operator=(const TempDocuments&) = delete;

    QDir Documents() const { return QDir(home_.filePath(QStringLiteral("Documents"))); }

private:
    QTemporaryDir home_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

}  // namespace testsupport
