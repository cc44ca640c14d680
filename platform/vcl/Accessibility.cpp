#include "Accessibility.h"

#include <QAccessibleWidget>

#include "AccessibleEdit.h"
#include "Form.h"

namespace {

// Asked for each class of an object from its own up, so TForm's subclasses come here too.
QAccessibleInterface* AccessibleFormFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(TForm::staticMetaObject.className())) return nullptr;
    auto* form = qobject_cast<TForm*>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = (QAccessible::installFactory(&AccessibleFormFactory), true);
    (void)installed;
    InstallAccessibleEdit();
}
