/*
 * Builds the acuity dialog: two eye columns, each with a plus button, a value box and a minus
 * button, sit in a titled container above a confirm button. Each Eye holds its tenths and its
 * three views. A step button calls change, which keeps the value in range and calls redraw to
 * refresh the text and the button colours. Both values are read from the global store on
 * construction, and confirm writes both back before closing the dialog's route.
 */
#include "widgets/vision_input_dialog.h"

#include "common/extensions/double_ext.h"
#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"
#include "common/widget/navigator.h"
#include "kv/global_kv.h"
#include "widgets/dialog_container.h"
#include "widgets/dialog_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kGrey(0xDD, 0xDD, 0xDD);
const QColor kText(0x33, 0x33, 0x33);

// Step buttons start green, and redraw greys them at the limits.
BLTextView* stepButton(const QString& text, std::function<void()> onTap)
{
    return new BLTextView({.text = text,
                           .bgColor = kGreen,
                           .radius = 12,
                           .width = 60,
                           .height = 32,
                           .textColor = Qt::white,
                           .fontSize = 16,
                           .bold = true,
                           .onTap = std::move(onTap)});
}

// A negative stored value counts as unset and becomes 10 tenths (1.0); -1 gives 10, and 7 stays 7.
int storedOrDefault(int stored) { return stored >= 0 ? stored : VisionInputDialog::kUnsetDefaultTenths; }
} // namespace

QString VisionInputDialog::acuityText(int tenths)
{
    // QString::number drops a trailing ".0", so 10 tenths gives "1", and the suffix turns it into
    // "1.0". A value like 3 tenths already reads "0.3".
    QString text = QString::number(DoubleExt::limitAfterPoint(tenths / 10.0, 1));
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

VisionInputDialog::VisionInputDialog(QWidget* parent) : QWidget(parent)
{
    GlobalKV& kv = GlobalKV::instance();
    // The values are read before the columns are built, because each value box starts from
    // eye.tenths.
    left_.tenths = storedOrDefault(kv.leftVision.value());
    right_.tenths = storedOrDefault(kv.rightVision.value());

    auto* row = new QWidget;
    row->setFixedSize(DialogContainer::kContentWidth, 180);
    auto* columns = new QHBoxLayout(row);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(20);
    // Both columns have stretch 1, so each gets half of the 180 width left after the 20 spacing,
    // which is 80.
    columns->addWidget(eyeColumn(QStringLiteral("左眼视力"), QStringLiteral("left"), left_), 1);
    columns->addWidget(eyeColumn(QStringLiteral("右眼视力"), QStringLiteral("right"), right_), 1);

    auto* gap = new QWidget;
    gap->setFixedSize(DialogContainer::kContentWidth, 20);

    auto* confirmButton =
        dialog_parts::button(QStringLiteral("确认"), [this] { confirm(); }, DialogContainer::kContentWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DialogContainer(QStringLiteral("请确认双眼矫正视力"), {row, gap, confirmButton}));
    // The first redraw sets the button colours for the loaded values; a stored 20, for example,
    // starts with plus grey.
    redraw(left_);
    redraw(right_);
}

// The step lambdas capture eye by reference. It is always left_ or right_, so it lives as long as
// the dialog.
QWidget* VisionInputDialog::eyeColumn(const QString& label, const QString& name, Eye& eye)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(styledLabel(label, 14, kText), 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    eye.plus = stepButton(QStringLiteral("+0.1"), [this, &eye] { change(eye, +1); });
    eye.value = new BLTextView({.text = acuityText(eye.tenths),
                                .bgColor = QColor(0xCC, 0xCC, 0xCC),
                                .radius = 12,
                                .width = 72,
                                .height = 40,
                                .textColor = kText,
                                .fontSize = 18,
                                .bold = false});
    eye.minus = stepButton(QStringLiteral("-0.1"), [this, &eye] { change(eye, -1); });
    // Names such as "leftPlus" and "rightValue" make each view findable by object name.
    eye.plus->setObjectName(name + QStringLiteral("Plus"));
    eye.value->setObjectName(name + QStringLiteral("Value"));
    eye.minus->setObjectName(name + QStringLiteral("Minus"));

    layout->addStretch(1);
    layout->addWidget(eye.plus, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(eye.value, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(eye.minus, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return column;
}

void VisionInputDialog::change(Eye& eye, int step)
{
    const int next = eye.tenths + step;
    // A step out of range does nothing: plus at 20 stays 20, and minus at 1 stays 1.
    if (next < kMinTenths || next > kMaxTenths)
        return;
    eye.tenths = next;
    redraw(eye);
}

void VisionInputDialog::redraw(Eye& eye)
{
    eye.value->setText(acuityText(eye.tenths));
    // Grey marks the button that would leave the range. It can still be tapped, but change ignores
    // it.
    eye.plus->setBgColor(eye.tenths < kMaxTenths ? kGreen : kGrey);
    eye.minus->setBgColor(eye.tenths > kMinTenths ? kRed : kGrey);
}

// Stored before the dialog closes, so that whoever waits for it reads the new values.
void VisionInputDialog::confirm()
{
    GlobalKV& kv = GlobalKV::instance();
    kv.leftVision.setValue(left_.tenths);
    kv.rightVision.setValue(right_.tenths);
    // Without a navigator the values are still stored, but the dialog stays open.
    if (Navigator* navigator = Navigator::of(this))
        navigator->closeRouteOf(this);
}
