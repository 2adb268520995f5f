#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead.
inline constexpr char NicotineHelp[] = R"(<h4>Dépendance à la nicotine</h4>
<p>Test de Fagerström&nbsp;: répondez aux huit questions&nbsp;; le score s'affiche dès que toutes
ont une réponse et suit chaque changement.</p>)";
