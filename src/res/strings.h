#pragma once

#include <QObject>
#include <QString>

// A string that tells its watchers when it changes.
class ObservableString : public QObject {
    Q_OBJECT
public:
    explicit ObservableString(QString value) : value_(std::move(value)) {}
    const QString& value() const { return value_; }
    void setValue(const QString& value)
    {
        if (value == value_)
            return;
        value_ = value;
        Q_EMIT changed(value_);
    }

Q_SIGNALS:
    void changed(const QString& value);

private:
    QString value_;
};

namespace AppStrings {
// The product's display name, shown as the home page's title.
ObservableString& appName();
// The company line of the home page and the about dialog.
QString companyName();
// The program's version, as the build gives it.
QString version();
} // namespace AppStrings
