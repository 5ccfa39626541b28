# Prints "NAME FILE:LINE" for each function that stands under a label, NAME qualified by its namespaces and classes as
# the demangler writes it, and "! FILE:LINE: why" for a label that is not as docs/architecture.md says. There are two
# labels: one over the rest of a designed surface, and one over the seams that only the tests use. A label's block runs
# from it to the end of its class, its namespace or its access section, or to the other label, and holds nothing but
# functions: declarations, and definitions whose bodies it skips. A scope has at most one block of each label.
BEGIN {
    label["surface"] = "// The rest of the designed surface, kept for completeness: nothing in the game calls these."
    label["seam"] = "// Seams for the tests: nothing in the game calls these."
}
function complain(why) {
    print "! " FILENAME ":" FNR ": " why
}
function end_block() {
    if (!functions) print "! " FILENAME ":" label_line ": the label stands over no function"
    block = 0
}
function scope_name(    i, name) {
    name = ""
    for (i = 1; i <= depth; i++)
        if (names[i] != "") name = name (name == "" ? "" : "::") names[i]
    return name
}
FNR == 1 {
    depth = 0
    pending = ""
    block = 0
    statement = ""
}
{
    line = $0
    # Strings and comments hold no braces that count.
    gsub(/\\./, "", line)
    gsub(/"[^"]*"/, "\"\"", line)
    gsub(/'[^']*'/, "''", line)
    comment = ""
    if (match(line, /\/\/.*/)) {
        comment = substr(line, RSTART)
        line = substr(line, 1, RSTART - 1)
    }
}
comment ~ /kept for completeness|nothing in the game calls/ {
    text = comment
    which = text == label["surface"] ? "surface" : text == label["seam"] ? "seam" : ""
    if (which == "")
        complain("a label reads \"" label["surface"] "\" or \"" label["seam"] "\"")
    else if (block && (block_label == which || depth != block)) complain("a second label in one block")
    else if (kind[depth] == "") complain("a label stands in a class or a namespace")
    else if (labelled[FILENAME, scope_name(), which]++) complain("a second block of that label for " scope_name())
    else {
        if (block) end_block()
        block = depth
        block_label = which
        functions = 0
        statement = ""
        label_line = FNR
    }
    next
}
block && depth == block && line ~ /^ *(public|protected|private):/ { end_block() }
{
    # A declaration that opens a class or a namespace names the scope that its brace opens.
    if (match(line, /^ *namespace *[A-Za-z0-9_:]* *\{/)) {
        pending = line
        sub(/^ *namespace */, "", pending)
        sub(/ *\{.*/, "", pending)
        if (pending == "") pending = "(anonymous namespace)"
        pending_kind = "namespace"
    } else if (match(line, /^ *(template *<.*> *)?(class|struct|union) +[A-Za-z_][A-Za-z0-9_]*[^;]*$/) && line !~ /\(/) {
        pending = line
        sub(/^ *(template *<.*> *)?(class|struct|union) +/, "", pending)
        sub(/[^A-Za-z0-9_].*/, "", pending)
        pending_kind = "class"
    }
    if (block && depth == block && line ~ /[^ ]/ && line !~ /^ *}/ && !(statement == "" && line ~ /^ *template *<[^(]*$/)) {
        # The head of a declaration, without its body and its template arguments.
        head = line
        sub(/\{.*/, "", head)
        while (gsub(/<[^<>]*>/, "", head)) {}
        # A constraint before the declaration is no part of its name.
        sub(/^ *requires *\([^()]*\) */, "", head)
        if (statement == "") {
            if (head ~ /\(/) functions++
            else complain("only functions stand under the label")
        }
        statement = statement line
        if (head ~ /\(/ && statement == line) {
            name = head
            sub(/ *\(.*/, "", name)
            sub(/.*[^A-Za-z0-9_~:]/, "", name)
            if (name ~ /^operator/ || line ~ /operator *[^A-Za-z_ ]/) name = ""
            if (name != "") print scope_name() "::" name " " FILENAME ":" FNR
        }
    }
    count = length(line)
    for (i = 1; i <= count; i++) {
        c = substr(line, i, 1)
        if (c == "{") {
            depth++
            names[depth] = pending != "" ? pending : ""
            kind[depth] = pending != "" ? pending_kind : ""
            if (pending == "") names[depth] = "{body}"
            pending = ""
        } else if (c == "}") {
            if (block && depth == block) end_block()
            # A brace inside a declaration, as in a default argument "= {}", does not end it.
            if (--depth == block && substr(line, i + 1) ~ /^ *;? *$/) statement = ""
        } else if (c == ";" && block && depth == block) statement = ""
    }
}
