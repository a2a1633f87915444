#include "platform/ado/odbc_handle.h"

#include "platform/automation/dispatch.h"
#include "platform/text/gbk.h"

namespace platform::ado {

OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    if (!Succeeded(SQLAllocHandle(type, parent, &handle_))) {
        handle_ = nullptr;
    }
}

OdbcHandle& OdbcHandle::operator=(OdbcHandle&& other) noexcept {
    if (this != &other) {
        this->~OdbcHandle();
        type_ = other.type_;
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

OdbcHandle::~OdbcHandle() {
    if (handle_ != nullptr) {
        SQLFreeHandle(type_, handle_);
        handle_ = nullptr;
    }
}

QString DiagnosticText(const OdbcHandle& handle, bool wide) {
    QString text;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLINTEGER nativeError = 0;
        SQLSMALLINT length = 0;
        QString message;
        if (wide) {
            SQLWCHAR state[6];
            std::u16string buffer(1024, u'\0');
            if (!Succeeded(SQLGetDiagRecW(handle.type(), handle.get(), record, state, &nativeError,
                                          reinterpret_cast<SQLWCHAR*>(buffer.data()),
                                          static_cast<SQLSMALLINT>(buffer.size()), &length))) {
                break;
            }
            buffer.resize(std::min<std::size_t>(length, buffer.size() - 1));
            message = QString::fromStdU16String(buffer);
        } else {
            SQLCHAR state[6];
            std::string buffer(2048, '\0');
            if (!Succeeded(SQLGetDiagRec(handle.type(), handle.get(), record, state, &nativeError,
                                         reinterpret_cast<SQLCHAR*>(buffer.data()),
                                         static_cast<SQLSMALLINT>(buffer.size()), &length))) {
                break;
            }
            buffer.resize(std::min<std::size_t>(length, buffer.size() - 1));
            message = QString::fromStdString(buffer);
        }
        message = message.trimmed();
        if (!message.isEmpty()) {
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + message;
        }
    }
    return text;
}

bool HasNativeError(const OdbcHandle& handle, SQLINTEGER native) {
    for (SQLSMALLINT record = 1;; ++record) {
        SQLINTEGER number = 0;
        if (!Succeeded(SQLGetDiagField(handle.type(), handle.get(), record, SQL_DIAG_NATIVE,
                                       &number, 0, nullptr))) {
            return false;
        }
        if (number == native) {
            return true;
        }
    }
}

void Check(SQLRETURN result, const OdbcHandle& handle, bool wide, const char* fallback) {
    if (Succeeded(result)) {
        return;
    }
    QString text = DiagnosticText(handle, wide);
    throw automation::CallError(text.isEmpty() ? std::string(fallback) : ToGbk(text));
}

ApiText::ApiText(const QString& text, bool wide) {
    if (wide) {
        utf16_ = text.toStdU16String();
    } else {
        utf8_ = text.toStdString();
    }
}

}  // namespace platform::ado
