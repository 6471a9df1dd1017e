#pragma once

#include "exchange/rules/package.h"
#include "platform/services/mail.h"

// The mail that carries a package to the teacher, from the user's own account.
namespace tavorin {

struct PackageMail {
    QString folder;  // "G_Notas", which names the product line
    QString zip;     // "G_Datos.zip", as the steps name it
    QString program; // "pelindra", whose package the teacher downloads beside the library
};

QString packageMailBody(const Run& run, const PackageMail& kind, const QString& teacher,
                        const QString& period);

// The absence package's own wording: "Para: " and its three links.
QString absenceMailBody(const Run& run, const QString& teacher, const QString& period);

// The zip, and the product's manual when the school has it.
Mail packageMail(const Run& run, const QString& address, const QString& body, const QString& zip);

// Why a teacher's address cannot take a mail, worded for the user.
std::optional<QString> teacherAddressRefusal(const QString& address);

inline constexpr auto mailRefusalCauses =
    "Causas para no enviar información:\n\n1. Su internet tiene proxi, no se puede utilizar\n\n"
    "2. Usted a cambiado nombre de cuenta o clave\n   ir a menú Utilitarios/Clave\n\n"
    "3. Permita el acceso de aplicaciones menos seguras en la configuración de seguridad de su "
    "cuenta del proveedor de correo\n\nIntente nuevamente el envío";

} // namespace tavorin
