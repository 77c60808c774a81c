/*
 * Composes the text of generated C++ files and writes such text to disk, as separate steps. A row
 * class becomes a header and a source built from the same fields and hooks, so what one declares
 * the other defines; enumerations become one header of declarations followed by name tables. The
 * helpers build strings and touch no file. They copy names and types into the code as given, so
 * the caller must have checked them. CreateFilePath forms the target path and GenerateScriptFile
 * writes to it.
 */
#include "framework/datagen/ScriptFileGenerator.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "framework/datagen/SourceNames.h"

namespace Vexil::Util::DataControl {
namespace {

// The project's column limit; generated files pass the format check as
// they are.
constexpr size_t COLUMN_LIMIT = 100;
// The row class is emitted in the project's own namespace, so names at class or namespace scope
// carry this prefix; the function bodies use a using-directive instead.
constexpr std::string_view DATA_CONTROL = "Vexil::Util::DataControl::";

std::string Spaces(size_t count) {
    return std::string(count, ' ');
}

// A call whose arguments are packed onto as few lines as fit, each further
// line aligned after the opening parenthesis.
std::string WrapCall(size_t indent, const std::string& head, const std::vector<std::string>& args,
                     const std::string& tail) {
    // text gathers the whole call, while line mirrors only its last physical line, so that its
    // length can be measured. Both must receive the same characters after each break.
    std::string text = Spaces(indent) + head;
    std::string line = text;
    for (size_t i = 0; i < args.size(); ++i) {
        bool last = i + 1 == args.size();
        std::string argument = args[i] + (last ? tail : ",");
        // The 1 is the space that would separate the arguments, and argument already includes its
        // comma or the tail, so a line of exactly 100 still fits. The first argument is not moved,
        // since a break there would gain no room: further lines start at the same column, for
        // "Cell(" at indent 8 column 13.
        if (i > 0 && line.size() + 1 + argument.size() > COLUMN_LIMIT) {
            text += "\n";
            line = Spaces(indent + head.size());
            text += line;
        } else if (i > 0) {
            text += " ";
            line += " ";
        }
        text += argument;
        line += argument;
    }
    return text + "\n";
}

// Gives "    int32_t level = 0;" for the initialiser "0" and "    std::string title;" for an empty
// one. A line over the limit breaks after the type when there is no initialiser, otherwise after
// the "=".
std::string Declaration(const FieldCode& field) {
    const std::string indent = Spaces(4);
    std::string init = field.Initialiser.empty() ? "" : " = " + field.Initialiser;
    std::string line = indent + field.Type + " " + field.Name + init + ";";
    if (line.size() <= COLUMN_LIMIT)
        return line + "\n";
    if (init.empty())
        return indent + field.Type + "\n" + Spaces(8) + field.Name + ";\n";
    return indent + field.Type + " " + field.Name + " =\n" + Spaces(8) + field.Initialiser + ";\n";
}

// "head tail" on one line, or broken after head with the tail indented.
std::string Broken(const std::string& head, const std::string& tail, size_t tailIndent) {
    std::string line = head + " " + tail;
    if (line.size() <= COLUMN_LIMIT)
        return line + "\n";
    return head + "\n" + Spaces(tailIndent) + tail + "\n";
}

std::string HeaderText(const std::string& className, const std::string& namespaceCode,
                       const std::string& baseClass, const std::vector<FieldCode>& fields,
                       bool hooked) {
    std::string text = std::string(ScriptFileGenerator::AUTO_GENERATED_MESSAGE) + "\n\n";
    text +=
        "#pragma once\n#include <cstdint>\n#include <string>\n#include <string_view>\n"
        "#include <vector>\n\n"
        "#include \"framework/data/BaseDatatable.h\"\n"
        "#include \"framework/data/TableEnums.h\"\n\n";
    text += "namespace " + namespaceCode + " {\n\n";
    text += Broken("struct " + className, ": " + std::string(DATA_CONTROL) + baseClass + " {", 4);
    text += Broken("    static constexpr std::string_view NAME =", "\"" + className + "\";", 8);
    text += "\n";
    for (const auto& field : fields)
        text += Declaration(field);
    if (!fields.empty())
        text += "\n";
    // Fields() is declared for a class without fields too, matching the definition that
    // FieldsDefinition writes in either case.
    text +=
        Broken("    static const " + std::string(DATA_CONTROL) + "RowFields<" + className + ">&",
               "Fields();", 4);
    // hooked must be true exactly when SourceText receives hooks: an override declared but not
    // defined fails to link, and one defined but not declared does not compile.
    if (hooked)
        text += "    std::string ModifyJson(const std::string& json) const override;\n";
    text += "};\n\n}  // namespace " + namespaceCode + "\n";
    return text;
}

std::string FieldsDefinition(const std::string& className, const std::vector<FieldCode>& fields) {
    // Without the class name this line takes 57 characters and the name occurs twice, so 21
    // characters give 99 and stay on one line, while 22 give 101 and move the function name to the
    // next line at column 0.
    std::string text =
        Broken("const " + std::string(DATA_CONTROL) + "RowFields<" + className + ">&",
               className + "::Fields() {", 0);
    text += "    using namespace Vexil::Util::DataControl;\n";
    // The generated table is a function-local static: it is built on the first call of Fields(),
    // and later calls return a reference to the same object.
    std::string open = "    static const RowFields<" + className + "> fields({";
    if (fields.empty()) {
        text += open + "});\n";
    } else {
        text += open + "\n";
        for (const auto& field : fields) {
            std::vector<std::string> args{"\"" + field.Name + "\"",
                                          "&" + className + "::" + field.Name};
            // Without a converter the cell gets just the quoted name and the member pointer; the
            // converter object is a third argument only where the field names one.
            if (!field.Converter.empty())
                args.push_back(field.Converter + "{}");
            text += WrapCall(8, "Cell(", args, "),");
        }
        text += "    });\n";
    }
    return text + "    return fields;\n}\n";
}

std::string HookDefinition(const std::string& className, const std::vector<ListHookCode>& hooks) {
    std::string head = "std::string " + className + "::ModifyJson(";
    std::string parameters = "const std::string& json) const {\n";
    // The 1 taken off is the newline at the end of parameters, which does not count towards the
    // line's width.
    std::string text = head.size() + parameters.size() - 1 <= COLUMN_LIMIT
                           ? head + parameters
                           : head + "\n" + Spaces(4) + parameters;
    // The emitted body parses the text once and binds jArray as a reference into document, not a
    // copy, so changes made through it are part of what document.dump() returns. length is taken
    // before the first hook runs and is shared by the calls below.
    text +=
        "    using namespace Vexil::Util::DataControl;\n"
        "    const std::string assetName = AssetNameOf(NAME);\n"
        "    Engine::Json document = TableText::Parse(json, assetName);\n"
        "    // The rows are the bare array or the array under the asset's name.\n"
        "    Engine::Json& jArray =\n"
        "        document.is_object() && document.contains(assetName) ? document[assetName] : "
        "document;\n"
        "    const int length = static_cast<int>(jArray.size());\n";
    // Emits one call per gathered list, in the order of the hooks. Each receives the original json
    // text as well as the shared jArray.
    for (const auto& hook : hooks) {
        text += WrapCall(4, "JsonModify<" + hook.ElementType + ">(",
                         {"json", "\"" + hook.Name + "\"", "length", "jArray"}, ");");
    }
    return text + "    return document.dump();\n}\n";
}

std::string SourceText(const std::string& className, const std::string& namespaceCode,
                       const std::vector<FieldCode>& fields,
                       const std::vector<ListHookCode>& hooks) {
    std::string text = std::string(ScriptFileGenerator::AUTO_GENERATED_MESSAGE) + "\n\n";
    // The include path is made of ROW_FOLDER, the class name and HEADER_EXTENSION, so the header
    // has to be saved under that same folder and name for the source to compile.
    text += "#include \"" + std::string(ScriptFileGenerator::ROW_FOLDER) + className +
            std::string(ScriptFileGenerator::HEADER_EXTENSION) + "\"\n\n";
    text += "#include \"framework/data/RowFields.h\"\n";
    if (!hooks.empty())
        text += "#include \"framework/data/TableText.h\"\n";
    text += "\nnamespace " + namespaceCode + " {\n\n";
    text += FieldsDefinition(className, fields);
    if (!hooks.empty())
        text += "\n" + HookDefinition(className, hooks);
    return text + "\n}  // namespace " + namespaceCode + "\n";
}

std::string EnumDeclaration(const EnumCode& code) {
    if (code.Members.empty())
        return "enum class " + code.Name + " : int32_t {};\n";
    std::string text = "enum class " + code.Name + " : int32_t {\n";
    // A member's value is its position: members A, B, C become 0, 1, 2. Inserting or removing one
    // in the middle renumbers those after it, which matters wherever the numbers are stored.
    for (size_t i = 0; i < code.Members.size(); ++i)
        text += "    " + code.Members[i] + " = " + std::to_string(i) + ",\n";
    return text + "};\n";
}

std::string NameTable(const std::string& namespaceCode, const EnumCode& code) {
    std::string text = "template <>\nstruct EnumNameTable<::" + namespaceCode + "::" + code.Name +
                       "> {\n    static constexpr std::string_view TYPE_NAME = \"" + code.Name +
                       "\";\n";
    // NAMES lists the members in the order EnumDeclaration numbers them, so the name at index i
    // belongs to the value i. Reordering one without the other would attach wrong names to values.
    std::string names = "    static constexpr std::array<std::string_view, " +
                        std::to_string(code.Members.size()) + "> NAMES{";
    if (code.Members.empty())
        return text + names + "};\n};\n";
    // Kept one name a line whatever their number.
    text += "    // clang-format off\n" + names + "\n";
    for (const auto& member : code.Members)
        text += "        \"" + member + "\",\n";
    return text + "    };\n    // clang-format on\n};\n";
}

}  // namespace

ClassScript ScriptFileGenerator::GenerateClassScript(const std::string& className,
                                                     const std::string& namespaceCode,
                                                     const std::string& baseClass,
                                                     const std::vector<FieldCode>& fields,
                                                     const std::vector<ListHookCode>& methods) {
    // The same emptiness of methods decides the declaration in the header and the definition in
    // the source, which keeps the pair consistent. Both texts are only returned here.
    return {HeaderText(className, namespaceCode, baseClass, fields, !methods.empty()),
            SourceText(className, namespaceCode, fields, methods)};
}

std::string ScriptFileGenerator::GenerateEnumScript(const std::string& namespaceCode,
                                                    const std::vector<EnumCode>& enums) {
    std::string text = std::string(AUTO_GENERATED_MESSAGE) + "\n\n";
    text +=
        "#pragma once\n#include <array>\n#include <cstdint>\n#include <string_view>\n\n"
        "#include \"framework/data/EnumNames.h\"\n\n";
    // Without enumerations the header still opens and closes the namespace, so files that include
    // it or name that namespace keep compiling.
    if (enums.empty())
        return text + "namespace " + namespaceCode + " {}  // namespace " + namespaceCode + "\n";
    text += "namespace " + namespaceCode + " {\n";
    for (const auto& code : enums)
        text += "\n" + EnumDeclaration(code);
    // The tables need a second pass: a specialisation of EnumNameTable has to stand in a namespace
    // enclosing the template, and the enumeration it names must be declared by then.
    text += "\n}  // namespace " + namespaceCode + "\n\nnamespace Vexil::Util::DataControl {\n";
    for (const auto& code : enums)
        text += "\n" + NameTable(namespaceCode, code);
    return text + "\n}  // namespace Vexil::Util::DataControl\n";
}

std::filesystem::path ScriptFileGenerator::CreateFilePath(const std::filesystem::path& basePath,
                                                          std::string_view folderName,
                                                          std::string_view fileName) {
    // Checked before joining because operator/ of a path drops the base when the right side is
    // absolute, and ".." would climb out of it. Each part is a single name, so "a/b" is refused as
    // a folder. basePath itself is taken as given.
    for (std::string_view name : {folderName, fileName}) {
        if (!SourceNames::IsPlainFileName(name)) {
            throw std::invalid_argument("Refused to write outside the output folder: " +
                                        SourceNames::Quote(name) + " is not a plain file name");
        }
    }
    return basePath / std::string(folderName) / std::string(fileName);
}

void ScriptFileGenerator::GenerateScriptFile(const std::string& content,
                                             const std::filesystem::path& path,
                                             bool ensureDirectory) {
    // The failures reported as false are turned into exceptions inside the try, so they share one
    // log line with anything the file calls throw. The bare throw passes the original exception on
    // with its type, and the success line is reached only after a completed write.
    try {
        if (ensureDirectory && !Engine::Files::EnsureDirectory(path.parent_path()))
            throw std::runtime_error("cannot create the folder " + path.parent_path().string());
        if (!Engine::Files::WriteAtomic(path, content))
            throw std::runtime_error("cannot write the file");
    } catch (const std::exception& e) {
        Engine::Log::Error("스크립트 파일 생성 실패: " + path.string() + ", 오류: " + e.what());
        throw;
    }
    Engine::Log::Info("스크립트 파일 생성 완료: " + path.string());
}

}  // namespace Vexil::Util::DataControl
