/*
 * Both objects hold the recordset and forward every call to it. A Field therefore reads the
 * current row and edit state at call time, not at creation.
 */
#include "platform/ado/ado_fields.h"

#include "platform/ado/members.h"

namespace platform::ado {

Value FieldsObject::Invoke(std::string_view member, CallKind kind, const std::vector<Value>& args) {
    if (kind != CallKind::PropertyPut && Is(member, "Item")) {
        // Any call kind but a put reaches Item. ColumnOf rejects unknown names and out-of-range
        // positions here, before any Field exists.
        int column = recordset_->ColumnOf(Arg(args, 0));
        return Object(std::make_shared<FieldObject>(recordset_, column));
    }
    UnknownMember(member, kind);
}

Value FieldObject::Invoke(std::string_view member, CallKind kind, const std::vector<Value>& args) {
    if (Is(member, "Value")) {
        if (kind == CallKind::PropertyGet) {
            return recordset_->FieldValue(column_);
        }
        if (kind == CallKind::PropertyPut) {
            recordset_->SetFieldValue(column_, Arg(args, 0));
            return Value();
        }
    }
    UnknownMember(member, kind);
}

}  // namespace platform::ado
