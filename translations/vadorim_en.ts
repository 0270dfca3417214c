<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Chart1</name>
    <message>
        <source>LF(t)</source>
        <translation>LF(t)</translation>
    </message>
    <message>
        <source>LF(TR)</source>
        <translation>LF(TR)</translation>
    </message>
    <message>
        <source>RAÍZES</source>
        <translation>ROOTS</translation>
    </message>
    <message>
        <source>LF (N)</source>
        <translation>LF (N)</translation>
    </message>
    <message>
        <source>dreno</source>
        <translation>drain</translation>
    </message>
    <message>
        <source>profundidade/altura (m)</source>
        <translation>depth/height (m)</translation>
    </message>
    <message>
        <source>Distância entre os drenos (m)</source>
        <translation>Distance between the drains (m)</translation>
    </message>
</context>
<context>
    <name>DaysButtons</name>
    <message>
        <source>Últimos ciclos</source>
        <translation>Last cycles</translation>
    </message>
    <message>
        <source>Mostra os últimos cinco turnos de rega (5 × TR) e acompanha a simulação</source>
        <translation>Shows the last five irrigation intervals (5 × TR) and follows the simulation</translation>
    </message>
    <message>
        <source>Ver tudo</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Mostra a simulação inteira (também com um clique duplo no gráfico)</source>
        <translation>Shows the whole simulation (a double-click on the chart does too)</translation>
    </message>
</context>
<context>
    <name>DesignCurveNote</name>
    <message>
        <source>Nenhum espaçamento da curva tem resposta: %1</source>
        <translation>No spacing of the curve has an answer: %1</translation>
    </message>
    <message>
        <source>%1 de %2 espaçamentos sem resposta, deixados fora da curva: %3</source>
        <translation>%1 of %2 spacings without an answer, left out of the curve: %3</translation>
    </message>
</context>
<context>
    <name>DesignCurveView</name>
    <message>
        <source>h no dia N após a chuva, por espaçamento</source>
        <translation>h on day N after the rain, by spacing</translation>
    </message>
    <message>
        <source>h no dia N em equilíbrio, por espaçamento</source>
        <translation>h on day N at equilibrium, by spacing</translation>
    </message>
    <message>
        <source>espaçamento L (m)</source>
        <translation>spacing L (m)</translation>
    </message>
    <message>
        <source>h no dia N após a chuva (m)</source>
        <translation>h on day N after the rain (m)</translation>
    </message>
    <message>
        <source>h no dia N em equilíbrio (m)</source>
        <translation>h on day N at equilibrium (m)</translation>
    </message>
    <message>
        <source>h no dia N</source>
        <translation>h on day N</translation>
    </message>
    <message>
        <source>L digitado</source>
        <translation>L typed</translation>
    </message>
    <message>
        <source>L máximo %1 m</source>
        <translation>largest L %1 m</translation>
    </message>
    <message>
        <source>calculando…</source>
        <translation>computing…</translation>
    </message>
</context>
<context>
    <name>EquilibriumPanel</name>
    <message>
        <source>Equilíbrio dinâmico</source>
        <translation>Dynamic equilibrium</translation>
    </message>
    <message>
        <source>h após a irrigação</source>
        <translation>h after irrigation</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>h antes da irrigação</source>
        <translation>h before irrigation</translation>
    </message>
    <message>
        <source>h no dia N</source>
        <translation>h on day N</translation>
    </message>
    <message>
        <source>raízes (P/3)</source>
        <translation>roots (P/3)</translation>
    </message>
    <message>
        <source>irrigações até o equilíbrio (±1 mm)</source>
        <translation>irrigations to equilibrium (±1 mm)</translation>
    </message>
    <message>
        <source>Maior espaçamento que atende: —</source>
        <translation>Largest spacing that meets it: —</translation>
    </message>
    <message>
        <source>Usar</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Maior espaçamento que atende: %1</source>
        <translation>Largest spacing that meets it: %1</translation>
    </message>
    <message>
        <source>h após a chuva</source>
        <translation>h after the rain</translation>
    </message>
    <message>
        <source>Atende</source>
        <translation>Meets</translation>
    </message>
    <message>
        <source>Não atende</source>
        <translation>Does not meet</translation>
    </message>
    <message>
        <source>Sem veredito</source>
        <translation>No verdict</translation>
    </message>
    <message>
        <source>Chuva: uma só recarga, sem equilíbrio dinâmico nem irrigações seguintes; o veredito vale para o dia N após a chuva.</source>
        <translation>Rain: a single recharge, with no dynamic equilibrium and no irrigations after it; the verdict holds for day N after the rain.</translation>
    </message>
    <message>
        <source>O dia N (%1) nunca chega: a irrigação vem antes (TR = %2).</source>
        <translation>Day N (%1) never comes: the irrigation comes first (TR = %2).</translation>
    </message>
    <message>
        <source>Espaçamento: %1</source>
        <translation>Spacing: %1</translation>
    </message>
    <message>
        <source>Maior espaçamento que atende: %1 m</source>
        <translation>Largest spacing that meets it: %1 m</translation>
    </message>
    <message>
        <source>Nenhum espaçamento atende, nem %1 m</source>
        <translation>No spacing meets it, not even %1 m</translation>
    </message>
    <message>
        <source>encharcamento: o lençol atinge a superfície</source>
        <translation>waterlogging: the water table reaches the surface</translation>
    </message>
    <message>
        <source>Maior espaçamento que atende: ≥ %1 km</source>
        <translation>Largest spacing that meets it: ≥ %1 km</translation>
    </message>
    <message>
        <source>Comparar</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Guarda esta execução como referência, desenhada esmaecida nos gráficos; enquanto houver referência, &quot;Nova simulação&quot;, &quot;Usar&quot;, um exemplo ou um cenário guardam a execução que termina</source>
        <translation>Keeps this run as the reference, drawn faded in the charts; while there is a reference, &quot;Nova simulação&quot;, &quot;Usar&quot;, an example or a scenario keep the run they end</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Apaga a referência</source>
        <translation>Removes the reference</translation>
    </message>
    <message>
        <source>D → d′ de Moody, r0 = %1 m</source>
        <translation>D → Moody’s d′, r0 = %1 m</translation>
    </message>
    <message>
        <source>série de Dumm</source>
        <translation>Dumm’s series</translation>
    </message>
    <message>
        <source>Modelo: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Regime permanente (Hooghoudt, r0 = %1 m): %2 m</source>
        <translation>Steady state (Hooghoudt, r0 = %1 m): %2 m</translation>
    </message>
    <message>
        <source>Regime permanente (Hooghoudt, r0 = %1 m): ≥ %2 km</source>
        <translation>Steady state (Hooghoudt, r0 = %1 m): ≥ %2 km</translation>
    </message>
    <message>
        <source>Regime permanente (Hooghoudt, r0 = %1 m): nenhum espaçamento</source>
        <translation>Steady state (Hooghoudt, r0 = %1 m): no spacing</translation>
    </message>
    <message>
        <source>Descarga máxima: %1 mm/dia</source>
        <translation>Largest discharge: %1 mm/day</translation>
    </message>
    <message>
        <source>Regime permanente: %1</source>
        <translation>Steady state: %1</translation>
    </message>
</context>
<context>
    <name>Hydrograph</name>
    <message>
        <source>Lençol no meio do espaçamento</source>
        <translation>Mid-spacing water table</translation>
    </message>
    <message>
        <source>dias desde o início</source>
        <translation>days since the start</translation>
    </message>
    <message>
        <source>h no meio (m)</source>
        <translation>h at mid-spacing (m)</translation>
    </message>
    <message>
        <source>h(t)</source>
        <translation>h(t)</translation>
    </message>
    <message>
        <source>RAÍZES (P/3)</source>
        <translation>ROOTS (P/3)</translation>
    </message>
    <message>
        <source>h no dia N</source>
        <translation>h on day N</translation>
    </message>
    <message>
        <source>equilíbrio no dia </source>
        <translation>equilibrium on day </translation>
    </message>
    <message>
        <source>h no dia %1 após a chuva</source>
        <translation>h on day %1 after the rain</translation>
    </message>
    <message>
        <source>superfície (P)</source>
        <translation>surface (P)</translation>
    </message>
    <message>
        <source>referência</source>
        <translation>reference</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Espaçamento L acima do máximo de 100000 m</source>
        <translation>Spacing L above the maximum of 100000 m</translation>
    </message>
    <message>
        <source>A análise não convergiu em %1 ciclos</source>
        <translation>The analysis did not converge in %1 cycles</translation>
    </message>
    <message>
        <source>A análise não convergiu em %1 tiques</source>
        <translation>The analysis did not converge in %1 ticks</translation>
    </message>
    <message>
        <source>A análise não chegou ao dia N em %1 tiques</source>
        <translation>The analysis did not reach day N in %1 ticks</translation>
    </message>
    <message>
        <source>O dia N (%1) nunca chega: a irrigação vem antes (TR = %2)</source>
        <translation>Day N (%1) never comes: the irrigation comes first (TR = %2)</translation>
    </message>
    <message>
        <source>Mesmo o espaçamento de 100000 m atende ao critério</source>
        <translation>Even the spacing of 100000 m meets the criterion</translation>
    </message>
    <message>
        <source>Nem o espaçamento de 0,25 m atende ao critério</source>
        <translation>Not even the spacing of 0.25 m meets the criterion</translation>
    </message>
    <message>
        <source>cenário &apos;%1&apos;: %2</source>
        <translation>scenario &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>falta o campo %1</source>
        <translation>the field %1 is missing</translation>
    </message>
    <message>
        <source>o campo %1 deve ser um número inteiro</source>
        <translation>the field %1 must be a whole number</translation>
    </message>
    <message>
        <source>o campo %1 deve ser %2 ou %3</source>
        <translation>the field %1 must be %2 or %3</translation>
    </message>
    <message>
        <source>a entrada %1 passa de %2 caracteres</source>
        <translation>the input %1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>o campo %1 deve ser um objeto com os textos das oito entradas</source>
        <translation>the field %1 must be an object with the texts of the eight inputs</translation>
    </message>
    <message>
        <source>falta a entrada %1</source>
        <translation>the input %1 is missing</translation>
    </message>
    <message>
        <source>a entrada %1 deve ser um texto</source>
        <translation>the input %1 must be a text</translation>
    </message>
    <message>
        <source>o arquivo está vazio</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>o arquivo passa de 1 MB e não é um cenário</source>
        <translation>the file is larger than 1 MB and is not a scenario</translation>
    </message>
    <message>
        <source>o JSON deve ser um objeto com os campos de um cenário</source>
        <translation>the JSON must be an object with the fields of a scenario</translation>
    </message>
    <message>
        <source>é da versão %1 do formato; este programa lê a versão %2</source>
        <translation>it is of version %1 of the format; this program reads version %2</translation>
    </message>
    <message>
        <source>o arquivo não existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>não foi possível abrir: %1</source>
        <translation>could not open it: %1</translation>
    </message>
    <message>
        <source>não foi possível ler: %1</source>
        <translation>could not read it: %1</translation>
    </message>
    <message>
        <source>não foi possível gravar: %1</source>
        <translation>could not write it: %1</translation>
    </message>
    <message>
        <source>falha ao gravar %1: %2</source>
        <translation>failed to write %1: %2</translation>
    </message>
    <message>
        <source>falha desconhecida</source>
        <translation>unknown failure</translation>
    </message>
    <message>
        <source>Um só intervalo (TR = %1) passa do limite de %2 tiques da análise</source>
        <translation>A single interval (TR = %1) exceeds the analysis limit of %2 ticks</translation>
    </message>
    <message>
        <source>A busca do maior espaçamento não convergiu em %1 tiques com L = %2 m</source>
        <translation>The search for the largest spacing did not converge in %1 ticks at L = %2 m</translation>
    </message>
    <message>
        <source>é um pipe nomeado (FIFO), não um arquivo comum</source>
        <translation>it is a named pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>é um socket, não um arquivo comum</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>é um dispositivo de caracteres, não um arquivo comum</source>
        <translation>it is a character device, not a regular file</translation>
    </message>
    <message>
        <source>é um dispositivo de blocos, não um arquivo comum</source>
        <translation>it is a block device, not a regular file</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>permissão negada para ler o arquivo</source>
        <translation>permission denied to read the file</translation>
    </message>
    <message>
        <source>permissão negada para entrar numa das pastas do caminho</source>
        <translation>permission denied to enter one of the folders on the path</translation>
    </message>
    <message>
        <source>o caminho tem um laço de links simbólicos</source>
        <translation>the path has a loop of symbolic links</translation>
    </message>
    <message>
        <source>o campo %1 é grande demais para ser uma versão</source>
        <translation>the field %1 is too large to be a version</translation>
    </message>
    <message>
        <source>a chave %1 aparece duas vezes no mesmo objeto</source>
        <translation>the key %1 appears twice in the same object</translation>
    </message>
    <message>
        <source>Os espaçamentos da curva devem ser números finitos com 0 &lt; L0 &lt; L1</source>
        <translation>The curve&apos;s spacings must be finite numbers with 0 &lt; L0 &lt; L1</translation>
    </message>
    <message>
        <source>A curva deve ter de 2 a %1 pontos</source>
        <translation>The curve must have 2 to %1 points</translation>
    </message>
    <message>
        <source>Raio do dreno r0 deve ser maior que 0</source>
        <translation>Drain radius r0 must be above 0</translation>
    </message>
    <message>
        <source>Raio do dreno r0 deve ser menor que D</source>
        <translation>Drain radius r0 must be below D</translation>
    </message>
    <message>
        <source>D não pode ser negativo com a profundidade equivalente</source>
        <translation>D cannot be negative with the equivalent depth</translation>
    </message>
    <message>
        <source>Sem profundidade equivalente: L deve ser maior que e^1,15·r0</source>
        <translation>No equivalent depth: L must be above e^1.15·r0</translation>
    </message>
    <message>
        <source>Rebaixamento pela série: alfa·t negativo</source>
        <translation>Decay by the series: alpha·t below 0</translation>
    </message>
    <message>
        <source>Com Deq = D = 0 o lençol nunca drena: não há equilíbrio</source>
        <translation>With Deq = D = 0 the water table never drains: there is no equilibrium</translation>
    </message>
    <message>
        <source>Sem equilíbrio: com Deq = D e o termo único, alfa·TR não passa de ln 1,16 e as cargas crescem a cada ciclo</source>
        <translation>No equilibrium: with Deq = D and the single term, alpha·TR does not exceed ln 1.16 and the heads grow every cycle</translation>
    </message>
    <message>
        <source>Em regime permanente, nem o menor espaçamento mantém o lençol nas raízes</source>
        <translation>In the steady state not even the smallest spacing keeps the water table at the roots</translation>
    </message>
    <message>
        <source>Sem espaçamento em regime permanente na chuva: uma só recarga não se sustenta</source>
        <translation>No steady-state spacing in rain mode: a single recharge is not sustained</translation>
    </message>
    <message>
        <source>Sem espaçamento em regime permanente: K deve ser maior que 0</source>
        <translation>No steady-state spacing: K must be above 0</translation>
    </message>
    <message>
        <source>Sem espaçamento em regime permanente: a recarga por dia R/TR deve ser maior que 0</source>
        <translation>No steady-state spacing: the recharge per day R/TR must be above 0</translation>
    </message>
    <message>
        <source>Sem espaçamento em regime permanente: a carga P/3 deve ser maior que 0</source>
        <translation>No steady-state spacing: the head P/3 must be above 0</translation>
    </message>
    <message>
        <source>Sem espaçamento em regime permanente: D não pode ser negativo</source>
        <translation>No steady-state spacing: D cannot be negative</translation>
    </message>
    <message>
        <source>Sem espaçamento em regime permanente: o raio r0 deve ser menor que D</source>
        <translation>No steady-state spacing: the radius r0 must be below D</translation>
    </message>
    <message>
        <source>o campo %1 deve ser um destes: %2</source>
        <translation>the field %1 must be one of: %2</translation>
    </message>
    <message>
        <source>o campo %1 deve ser um objeto com as convenções do modelo</source>
        <translation>the field %1 must be an object with the model’s conventions</translation>
    </message>
    <message>
        <source>%1 não é uma convenção (use %2, %3 ou %4)</source>
        <translation>%1 is not a convention (use %2, %3 or %4)</translation>
    </message>
    <message>
        <source>o campo %1 deve ser um número maior que 0 (metros)</source>
        <translation>the field %1 must be a number above 0 (metres)</translation>
    </message>
    <message>
        <source>%1 deve ser maior que 0</source>
        <translation>%1 must be above 0</translation>
    </message>
    <message>
        <source>%1 não pode ser negativo</source>
        <translation>%1 cannot be negative</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: um objeto não continua com “,”, uma chave entre aspas ou “}”</source>
        <translation>it is not a valid JSON file, at line %1, column %2: an object does not go on with “,”, a key in quotes or “}”</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: falta “:” depois de uma chave</source>
        <translation>it is not a valid JSON file, at line %1, column %2: “:” is missing after a key</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: uma lista aberta com “[” não continua com “,” nem termina com “]”</source>
        <translation>it is not a valid JSON file, at line %1, column %2: a list opened with “[” neither goes on with “,” nor ends with “]”</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: falta “,” entre dois valores de uma lista</source>
        <translation>it is not a valid JSON file, at line %1, column %2: “,” is missing between two values of a list</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: o arquivo deve começar com “{”</source>
        <translation>it is not a valid JSON file, at line %1, column %2: the file must begin with “{”</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: aqui deveria vir um valor (um texto entre aspas, um número, true, false, null, um objeto ou uma lista)</source>
        <translation>it is not a valid JSON file, at line %1, column %2: a value should come here (a text in quotes, a number, true, false, null, an object or a list)</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: o arquivo termina no meio de um número</source>
        <translation>it is not a valid JSON file, at line %1, column %2: the file ends in the middle of a number</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: um valor que o JSON não aceita (um número mal escrito, ou uma palavra ou um texto sem aspas duplas)</source>
        <translation>it is not a valid JSON file, at line %1, column %2: a value JSON does not accept (a badly written number, or a word or a text without double quotes)</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: um número grande ou pequeno demais para o programa</source>
        <translation>it is not a valid JSON file, at line %1, column %2: a number too large or too small for the program</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: sobra uma vírgula antes de “}” ou “]”</source>
        <translation>it is not a valid JSON file, at line %1, column %2: a comma is left over before “}” or “]”</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: mais de 1024 objetos e listas, um dentro do outro</source>
        <translation>it is not a valid JSON file, at line %1, column %2: more than 1024 objects and lists, one inside another</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: há mais alguma coisa depois do fim do objeto</source>
        <translation>it is not a valid JSON file, at line %1, column %2: something more follows the end of the object</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: uma barra invertida “\” seguida do que o JSON não aceita (escreva “\\” para uma barra)</source>
        <translation>it is not a valid JSON file, at line %1, column %2: a backslash “\” followed by what JSON does not accept (write “\\” for one backslash)</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: um texto que não está em UTF-8 (salve o arquivo em UTF-8)</source>
        <translation>it is not a valid JSON file, at line %1, column %2: a text that is not in UTF-8 (save the file in UTF-8)</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido, na linha %1, coluna %2: um texto entre aspas não se fecha antes do fim do arquivo</source>
        <translation>it is not a valid JSON file, at line %1, column %2: a text in quotes is not closed before the end of the file</translation>
    </message>
</context>
<context>
    <name>ModelAction</name>
    <message>
        <source>Convenções do &amp;modelo…</source>
        <translation>&amp;Model conventions…</translation>
    </message>
    <message>
        <source>Escolhe a profundidade média do fluxo, a profundidade equivalente e a curva de rebaixamento dos manuais, e mostra o espaçamento de Hooghoudt e a descarga</source>
        <translation>Chooses the manuals’ mean flow depth, equivalent depth and decay curve, and shows Hooghoudt’s spacing and the discharge</translation>
    </message>
</context>
<context>
    <name>ModelDialog</name>
    <message>
        <source>Convenções do modelo</source>
        <translation>Model conventions</translation>
    </message>
    <message>
        <source>O modelo original vem marcado. As outras convenções seguem os manuais citados no guia.</source>
        <translation>The original model is chosen to begin with. The other conventions follow the manuals the guide cites.</translation>
    </message>
    <message>
        <source>Profundidade média do fluxo Deq:</source>
        <translation>Mean flow depth Deq:</translation>
    </message>
    <message>
        <source>Profundidade equivalente d′ (Moody) no lugar de D</source>
        <translation>Equivalent depth d′ (Moody) in place of D</translation>
    </message>
    <message>
        <source>Raio do dreno r0 (m):</source>
        <translation>Drain radius r0 (m):</translation>
    </message>
    <message>
        <source>Rebaixamento:</source>
        <translation>Decay:</translation>
    </message>
    <message>
        <source>Mostrar o espaçamento de Hooghoudt e a descarga dos drenos</source>
        <translation>Show Hooghoudt’s spacing and the drain discharge</translation>
    </message>
    <message>
        <source>D + (h0 + ht)/2: modelo original</source>
        <translation>D + (h0 + ht)/2: the original model</translation>
    </message>
    <message>
        <source>D + (h0 + ht)/4: notas de curso brasileiras</source>
        <translation>D + (h0 + ht)/4: Brazilian course notes</translation>
    </message>
    <message>
        <source>D + h0/2: USBR Drainage Manual</source>
        <translation>D + h0/2: USBR Drainage Manual</translation>
    </message>
    <message>
        <source>D: ILRI, Publicação 16</source>
        <translation>D: ILRI, Publication 16</translation>
    </message>
    <message>
        <source>1,16·e^(−αt): modelo original</source>
        <translation>1.16·e^(−αt): the original model</translation>
    </message>
    <message>
        <source>Série completa de Dumm (USBR): começa em h0</source>
        <translation>Dumm’s full series (USBR): starts at h0</translation>
    </message>
    <message>
        <source>O raio do dreno r0 deve ser um número maior que 0, com %1 como separador decimal.</source>
        <translation>The drain radius r0 must be a number above 0, with %1 as the decimal separator.</translation>
    </message>
</context>
<context>
    <name>PlainMessages</name>
    <message>
        <source>%1: a caixa está vazia; digite um número.</source>
        <translation>%1: the box is empty; type a number.</translation>
    </message>
    <message>
        <source>%1: “%2” não é um número. Use algarismos, o separador decimal “%3” e, se quiser, um expoente como em 2e3.</source>
        <translation>%1: “%2” is not a number. Use digits, the decimal separator “%3” and, if you wish, an exponent as in 2e3.</translation>
    </message>
    <message>
        <source>%1: “%2” usa “%3” como separador decimal, mas o separador em uso é “%4”. Escreva “%5” ou escolha “%3” em “Separador decimal”.</source>
        <translation>%1: “%2” uses “%3” as its decimal separator, but the separator in use is “%4”. Write “%5” or choose “%3” under “Decimal separator”.</translation>
    </message>
    <message>
        <source>%1: “%2” usa “%3” como separador decimal, mas o separador em uso é “%4”, o do idioma do navegador. Escreva “%5” ou escolha “%3” em “Separador decimal”.</source>
        <translation>%1: “%2” uses “%3” as its decimal separator, but the separator in use is “%4”, the one of the browser’s language. Write “%5” or choose “%3” under “Decimal separator”.</translation>
    </message>
    <message>
        <source>%1: “%2” está fora dos números que o programa lê (grande ou pequeno demais).</source>
        <translation>%1: “%2” is outside the numbers the program reads (too large or too small).</translation>
    </message>
    <message>
        <source>%1: “%2” é grande demais para o cálculo.</source>
        <translation>%1: “%2” is too large for the calculation.</translation>
    </message>
    <message>
        <source>%1: deve ser maior que 0; “%2” não é.</source>
        <translation>%1: must be greater than 0; “%2” is not.</translation>
    </message>
    <message>
        <source>%1: “%2” põe a camada impermeável acima da superfície do solo; P + D deve ser pelo menos 0.</source>
        <translation>%1: “%2” puts the impermeable layer above the soil surface; P + D must be at least 0.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Um resultado do cálculo ficou grande demais para o computador. Confira os valores das entradas.</source>
        <translation>A result of the calculation became too large for the computer. Check the values of the inputs.</translation>
    </message>
    <message>
        <source>O cálculo dividiu por zero. Confira os valores das entradas.</source>
        <translation>The calculation divided by zero. Check the values of the inputs.</translation>
    </message>
    <message>
        <source>O cálculo ficou sem resultado (uma operação inválida). Confira os valores das entradas.</source>
        <translation>The calculation has no result (an invalid operation). Check the values of the inputs.</translation>
    </message>
    <message>
        <source>Os valores não cabem no gráfico: o máximo de um eixo ficou abaixo do mínimo. Confira L, P e D.</source>
        <translation>The values do not fit the chart: an axis’s maximum fell below its minimum. Check L, P and D.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>%1: não pode ser negativo; “%2” é.</source>
        <translation>%1: cannot be negative; “%2” is.</translation>
    </message>
</context>
<context>
    <name>ScenarioExamples</name>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Os valores com que a janela abre: o lençol sobe de rega em rega até que o que desce em 7 dias iguale o que cada rega acrescenta.</source>
        <translation>The values the window opens with: the water table climbs irrigation after irrigation until what falls in 7 days equals what each irrigation adds.</translation>
    </message>
    <message>
        <source>Solo arenoso</source>
        <translation>Sandy soil</translation>
    </message>
    <message>
        <source>Areia drena depressa e tem muitos poros: a mesma rega eleva o lençol um terço do padrão e ele fica bem abaixo da linha das raízes.</source>
        <translation>Sand drains fast and has many pores: the same irrigation lifts the water table a third as much as the default and it stays well below the root-zone line.</translation>
    </message>
    <message>
        <source>Solo argiloso</source>
        <translation>Clay soil</translation>
    </message>
    <message>
        <source>Argila drena devagar e tem poucos poros: com drenos a 38 m o lençol sobe de rega em rega até passar da superfície; a argila pede drenos mais próximos.</source>
        <translation>Clay drains slowly and has few pores: with drains 38 m apart the water table climbs irrigation after irrigation until it passes the surface; clay needs drains closer together.</translation>
    </message>
    <message>
        <source>Camada impermeável rasa</source>
        <translation>Shallow impermeable layer</translation>
    </message>
    <message>
        <source>Com a camada impermeável a 0,2 m dos drenos a água tem pouca espessura por onde correr: o lençol desce mais devagar e se acumula mais alto que no padrão.</source>
        <translation>With the impermeable layer 0.2 m below the drains the water has little thickness to flow through: the water table falls more slowly and builds up higher than in the default.</translation>
    </message>
    <message>
        <source>Projeto para chuva</source>
        <translation>Design for rain</translation>
    </message>
    <message>
        <source>Uma chuva de projeto de 40 mm com drenos a 1,5 m: espaçados de 20 m, em 2 dias (a curva LF (N)) o lençol já desceu abaixo da linha das raízes; a 25 m ainda não.</source>
        <translation>A 40 mm design rain with drains 1.5 m deep: 20 m apart, in 2 days (the LF (N) curve) the water table has already fallen below the root-zone line; 25 m apart it has not.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>K (m/d)</source>
        <translation>K (m/d)</translation>
    </message>
    <message>
        <source>R (mm)</source>
        <translation>R (mm)</translation>
    </message>
    <message>
        <source>mi (%)</source>
        <translation>mi (%)</translation>
    </message>
    <message>
        <source>TR</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>L (m)</source>
        <translation>L (m)</translation>
    </message>
    <message>
        <source>D (m)</source>
        <translation>D (m)</translation>
    </message>
    <message>
        <source>P (m)</source>
        <translation>P (m)</translation>
    </message>
    <message>
        <source>N (dias)</source>
        <translation>N (day)</translation>
    </message>
    <message>
        <source>N° de irrigações</source>
        <translation>No. of irrigations</translation>
    </message>
    <message>
        <source>Ligar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Desligar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Irrigação</source>
        <translation>Irrigation</translation>
    </message>
    <message>
        <source>Chuva</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Nova simulação</source>
        <translation>New simulation</translation>
    </message>
    <message>
        <source>Inicia a simulação ou a retoma de onde parou (Enter)</source>
        <translation>Starts the simulation or resumes it where it stopped (Enter)</translation>
    </message>
    <message>
        <source>Tempo decorrido (dias)</source>
        <translation>Elapsed time (days)</translation>
    </message>
    <message>
        <source>Tempo: dias decorridos desde a última recarga</source>
        <translation>Time: days elapsed since the last recharge</translation>
    </message>
    <message>
        <source>Pausa a simulação; Ligar a retoma</source>
        <translation>Pauses the simulation; Start resumes it</translation>
    </message>
    <message>
        <source>Turno de rega TR (dias)</source>
        <translation>Irrigation interval TR (days)</translation>
    </message>
    <message>
        <source>Turno de rega: dias entre irrigações. Típico: 3 a 15 dias</source>
        <translation>Irrigation interval: days between irrigations. Typical: 3 to 15 days</translation>
    </message>
    <message>
        <source>Espaçamento entre drenos L (m)</source>
        <translation>Drain spacing L (m)</translation>
    </message>
    <message>
        <source>Espaçamento entre drenos (m). Típico: 10 a 100 m</source>
        <translation>Spacing between drains (m). Typical: 10 to 100 m</translation>
    </message>
    <message>
        <source>Condutividade hidráulica K (m/dia)</source>
        <translation>Hydraulic conductivity K (m/day)</translation>
    </message>
    <message>
        <source>Condutividade hidráulica do solo saturado (m/dia). Típico: 0,1 a 5</source>
        <translation>Saturated hydraulic conductivity of the soil (m/day). Typical: 0.1 to 5</translation>
    </message>
    <message>
        <source>Lâmina de recarga R (mm)</source>
        <translation>Recharge depth R (mm)</translation>
    </message>
    <message>
        <source>Lâmina de cada irrigação ou chuva (mm). Típico: 5 a 100 mm</source>
        <translation>Depth of each irrigation or rain (mm). Typical: 5 to 100 mm</translation>
    </message>
    <message>
        <source>Modo irrigação</source>
        <translation>Irrigation mode</translation>
    </message>
    <message>
        <source>Irrigação: uma recarga de R mm a cada TR dias</source>
        <translation>Irrigation: a recharge of R mm every TR days</translation>
    </message>
    <message>
        <source>Modo chuva</source>
        <translation>Rain mode</translation>
    </message>
    <message>
        <source>Chuva: uma única recarga de R mm, sem irrigações</source>
        <translation>Rain: a single recharge of R mm, with no irrigations</translation>
    </message>
    <message>
        <source>Porosidade drenável mi (%)</source>
        <translation>Drainable porosity mi (%)</translation>
    </message>
    <message>
        <source>Porosidade drenável (%). Típico: 2 a 15</source>
        <translation>Drainable porosity (%). Typical: 2 to 15</translation>
    </message>
    <message>
        <source>Profundidade da camada impermeável D (m)</source>
        <translation>Depth of the impermeable layer D (m)</translation>
    </message>
    <message>
        <source>Profundidade da camada impermeável abaixo dos drenos (m). Típico: 0,5 a 10 m</source>
        <translation>Depth of the impermeable layer below the drains (m). Typical: 0.5 to 10 m</translation>
    </message>
    <message>
        <source>Profundidade dos drenos P (m)</source>
        <translation>Drain depth P (m)</translation>
    </message>
    <message>
        <source>Profundidade dos drenos (m). A linha RAÍZES fica a P/3 acima dos drenos. Típico: 0,8 a 2,5 m</source>
        <translation>Depth of the drains (m). The ROOTS line lies P/3 above the drains. Typical: 0.8 to 2.5 m</translation>
    </message>
    <message>
        <source>Perfil do lençol freático entre os drenos</source>
        <translation>Water-table profile between the drains</translation>
    </message>
    <message>
        <source>Corte entre dois drenos: o lençol agora (LF(t)), ao fim do último turno de rega (LF(TR)), no dia de verificação (LF (N)) e a linha RAÍZES</source>
        <translation>Cross-section between two drains: the water table now (LF(t)), at the end of the last irrigation interval (LF(TR)), on the check-day (LF (N)) and the ROOTS line</translation>
    </message>
    <message>
        <source>Dia de verificação N (dias)</source>
        <translation>Check-day N (days)</translation>
    </message>
    <message>
        <source>Dia de verificação: idade do lençol em que a curva LF (N) é desenhada (dias). Típico: 1 a TR dias</source>
        <translation>Check-day: age of the water table at which the LF (N) curve is drawn (days). Typical: 1 to TR days</translation>
    </message>
    <message>
        <source>Recomeça do tempo zero com as entradas atuais</source>
        <translation>Starts again from time zero with the current inputs</translation>
    </message>
    <message>
        <source>Número de irrigações</source>
        <translation>Number of irrigations</translation>
    </message>
    <message>
        <source>Número de irrigações desde o início da simulação</source>
        <translation>Number of irrigations since the start of the simulation</translation>
    </message>
    <message>
        <source>Idioma / Language</source>
        <translation>Language / Idioma</translation>
    </message>
    <message>
        <source>Idioma da janela / Window language</source>
        <translation>Window language / Idioma da janela</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Velocidade (tiques por evento do relógio)</source>
        <translation>Speed (ticks per clock event)</translation>
    </message>
    <message>
        <source>Velocidade: quantos tiques de 0,01 dia cada evento do relógio avança. 1× é um dia por segundo; 100×, cem dias por segundo</source>
        <translation>Speed: how many ticks of 0.01 day each clock event advances. 1× is one day per second; 100×, a hundred days per second</translation>
    </message>
    <message>
        <source>Usar o maior espaçamento que atende</source>
        <translation>Use the largest spacing that meets the criterion</translation>
    </message>
    <message>
        <source>Escreve o maior espaçamento que atende na caixa L</source>
        <translation>Writes the largest spacing that meets the criterion into the L box</translation>
    </message>
    <message>
        <source>Lençol no meio do espaçamento ao longo do tempo</source>
        <translation>Mid-spacing water table over time</translation>
    </message>
    <message>
        <source>A altura do lençol no meio do espaçamento a cada tique, desde o início da simulação; os pontos marcam o dia N de cada irrigação e a linha tracejada, a altura no dia N quando o equilíbrio é alcançado</source>
        <translation type="vanished">The height of the water table at mid-spacing at every tick, since the start of the simulation; the dots mark day N of each irrigation and the dashed line, the height on day N once equilibrium is reached</translation>
    </message>
    <message>
        <source>Equilíbrio dinâmico</source>
        <translation>Dynamic equilibrium</translation>
    </message>
    <message>
        <source>As alturas a que o lençol chega depois de muitas irrigações, se o dia N fica abaixo da linha RAÍZES (P/3) e o maior espaçamento para o qual fica</source>
        <translation>The heights the water table reaches after many irrigations, whether day N stays below the ROOTS line (P/3) and the largest spacing for which it does</translation>
    </message>
    <message>
        <source>Arquivo: cenários, gráfico e dados</source>
        <translation>File: scenarios, chart and data</translation>
    </message>
    <message>
        <source>Cenários, gráfico e dados: abrir e salvar cenários (Ctrl+O, Ctrl+Shift+S), exemplos, salvar o gráfico (Ctrl+S), imprimir (Ctrl+P) e exportar os dados para planilha (Ctrl+E)</source>
        <translation>Scenarios, chart and data: open and save scenarios (Ctrl+O, Ctrl+Shift+S), examples, save the chart (Ctrl+S), print (Ctrl+P) and export the data for a spreadsheet (Ctrl+E)</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Mostrar o &amp;campo no gráfico</source>
        <translation>Show the &amp;field in the chart</translation>
    </message>
    <message>
        <source>m/dia</source>
        <translation>m/day</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>referência: %1</source>
        <translation>reference: %1</translation>
    </message>
    <message>
        <source>; chuva</source>
        <translation>; rain</translation>
    </message>
    <message>
        <source>A altura do lençol no meio do espaçamento a cada tique, desde o início da simulação; os pontos marcam o dia N de cada irrigação e a linha tracejada, a altura no dia N quando o equilíbrio é alcançado. A roda do mouse amplia o tempo, arrastar o desloca e um clique duplo mostra tudo de novo</source>
        <translation>The height of the water table at mid-spacing at every tick, since the start of the simulation; the dots mark day N of each irrigation and the dashed line, the height on day N once equilibrium is reached. The mouse wheel zooms in on time, dragging moves it and a double-click shows everything again</translation>
    </message>
    <message>
        <source>Curva de projeto</source>
        <translation>Design curve</translation>
    </message>
    <message>
        <source>Curva de projeto: a altura no dia N em equilíbrio para cada espaçamento, no lugar do lençol ao longo do tempo; de novo, o lençol ao longo do tempo (Alt+C)</source>
        <translation>Design curve: the height on day N at equilibrium for each spacing, in place of the water table over time; again, the water table over time (Alt+C)</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>A simulação em texto</source>
        <translation>The simulation as text</translation>
    </message>
    <message>
        <source>A análise falhou: %1</source>
        <translation>The analysis failed: %1</translation>
    </message>
    <message>
        <source>Não foi possível carregar o simulador: %1</source>
        <translation>The simulator could not be loaded: %1</translation>
    </message>
    <message>
        <source>O Vadorim foi atualizado para a versão %1.</source>
        <translation>Vadorim has been updated to version %1.</translation>
    </message>
    <message>
        <source>Salva o corte com o lençol ao longo do tempo abaixo dele numa imagem PNG (Ctrl+S)</source>
        <translation>Saves the cross-section with the water table over time under it as a PNG image (Ctrl+S)</translation>
    </message>
    <message>
        <source>Separador decimal</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Separador decimal dos números digitados e mostrados: o do idioma do navegador, a vírgula ou o ponto</source>
        <translation>Decimal separator of the numbers typed and shown: the one of the browser&apos;s language, the comma or the point</translation>
    </message>
    <message>
        <source>automático (%1)</source>
        <translation>automatic (%1)</translation>
    </message>
    <message>
        <source>Vadorim — o lençol freático entre dois drenos</source>
        <translation>Vadorim — the water table between two drains</translation>
    </message>
    <message>
        <source>Simulação</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Resultado da simulação</source>
        <translation>Simulation output</translation>
    </message>
    <message>
        <source>Idioma e números</source>
        <translation>Language and numbers</translation>
    </message>
    <message>
        <source>%1: um passo abaixo</source>
        <translation>%1: one step down</translation>
    </message>
    <message>
        <source>%1: um passo acima</source>
        <translation>%1: one step up</translation>
    </message>
</context>
<context>
    <name>vadorim-sim</name>
    <message>
        <source>a saída padrão</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>Use vadorim-sim --help para ver as opções.</source>
        <translation>Use vadorim-sim --help to see the options.</translation>
    </message>
    <message>
        <source>--chart-out: não foi possível abrir %1: %2</source>
        <translation>--chart-out: could not open %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 não é um número inteiro válido</source>
        <translation>%1: %2 is not a valid whole number</translation>
    </message>
    <message>
        <source>%1: %2 deve ser no mínimo %3</source>
        <translation>%1: %2 must be at least %3</translation>
    </message>
    <message>
        <source>--at: %1 não tem a forma TIQUE:AÇÃO</source>
        <translation>--at: %1 does not have the form TICK:ACTION</translation>
    </message>
    <message>
        <source>--at: %1 não é uma entrada (use L, K, R, mi, TR, D, P ou N)</source>
        <translation>--at: %1 is not an input (use L, K, R, mi, TR, D, P or N)</translation>
    </message>
    <message>
        <source>--at: ação desconhecida %1 (use ligar, nova, chuva, irrigacao ou NOME=TEXTO)</source>
        <translation>--at: unknown action %1 (use ligar, nova, chuva, irrigacao or NAME=TEXT)</translation>
    </message>
    <message>
        <source>--cenario: só um cenário por execução</source>
        <translation>--cenario: only one scenario per run</translation>
    </message>
    <message>
        <source>%1 vem antes de --cenario, que a substituiria; ponha-a depois de --cenario</source>
        <translation>%1 comes before --cenario, which would replace it; put it after --cenario</translation>
    </message>
    <message>
        <source>--cenario: falta o nome do arquivo</source>
        <translation>--cenario: the file name is missing</translation>
    </message>
    <message>
        <source>argumento inesperado %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>opção desconhecida %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1: falta o valor</source>
        <translation>%1: the value is missing</translation>
    </message>
    <message>
        <source>--mode: %1 não é um modo (use irrigacao ou chuva)</source>
        <translation>--mode: %1 is not a mode (use irrigacao or chuva)</translation>
    </message>
    <message>
        <source>--decimal-separator: %1 não é um separador (use , ou .)</source>
        <translation>--decimal-separator: %1 is not a separator (use , or .)</translation>
    </message>
    <message>
        <source>--chart-out: falta o nome do arquivo</source>
        <translation>--chart-out: the file name is missing</translation>
    </message>
    <message>
        <source>--formato: %1 não é um formato (use csv ou planilha)</source>
        <translation>--formato: %1 is not a format (use csv or planilha)</translation>
    </message>
    <message>
        <source>--analise não se combina com %1</source>
        <translation>--analise cannot be combined with %1</translation>
    </message>
    <message>
        <source>--at: o tique %1 passa do último tique (--ticks %2)</source>
        <translation>--at: tick %1 is past the last tick (--ticks %2)</translation>
    </message>
    <message>
        <source>--curva: %1 não tem a forma L0:L1:n</source>
        <translation>--curva: %1 is not of the form L0:L1:n</translation>
    </message>
    <message>
        <source>--curva: %1 não é um espaçamento válido</source>
        <translation>--curva: %1 is not a valid spacing</translation>
    </message>
    <message>
        <source>--curva não se combina com %1</source>
        <translation>--curva cannot be combined with %1</translation>
    </message>
    <message>
        <source>--raio-dreno: %1 não é um número</source>
        <translation>--raio-dreno: %1 is not a number</translation>
    </message>
    <message>
        <source>--raio-dreno: %1 deve ser maior que 0</source>
        <translation>--raio-dreno: %1 must be above 0</translation>
    </message>
    <message>
        <source>--profundidade-media: %1 não é uma convenção (use soma-2, soma-4, h0-2 ou zero)</source>
        <translation>--profundidade-media: %1 is not a convention (use soma-2, soma-4, h0-2 or zero)</translation>
    </message>
    <message>
        <source>--rebaixamento: %1 não é uma convenção (use termo ou serie)</source>
        <translation>--rebaixamento: %1 is not a convention (use termo or serie)</translation>
    </message>
    <message>
        <source>Uso: vadorim-sim [opções]

Roda a simulação do Vadorim sem janela, tique a tique (0,01 dia por tique), e
escreve em CSV o estado depois de cada tique. Antes do primeiro tique faz o que
a janela faz ao abrir e ao clicar em &quot;Ligar&quot;.

Entradas (o texto como seria digitado na caixa; padrão: o texto com que a
janela abre, com o separador decimal em uso):
  --L TEXTO      espaçamento entre os drenos, m (38)
  --K TEXTO      condutividade hidráulica saturada, m/d (0,5)
  --R TEXTO      lâmina de cada recarga, mm (10)
  --mi TEXTO     porosidade drenável, % (5)
  --TR TEXTO     intervalo entre irrigações, dias (7)
  --D TEXTO      profundidade da camada impermeável abaixo dos drenos, m (1)
  --P TEXTO      profundidade dos drenos, m (1)
  --N TEXTO      dia de verificação da curva LF (N), dias (3)

Cenário:
  --cenario ARQUIVO        lê as oito entradas e o modo de um cenário
                           (.vadorim.json, como a janela o grava); as opções
                           de entrada e --mode dadas depois dele valem sobre o
                           arquivo, e antes dele são recusadas. Um só cenário.
                           Com - no lugar do arquivo, lê a entrada padrão.

Convenções do modelo (padrão: as do modelo original; veja o guia):
  --profundidade-media soma-2|soma-4|h0-2|zero
                           a profundidade média do fluxo Deq: D + (h0 + ht)/2
                           (soma-2, o padrão), D + (h0 + ht)/4, D + h0/2 ou D
  --raio-dreno R0          troca D pela profundidade equivalente d&apos; (Moody)
                           para drenos de raio R0, m, com o separador decimal
                           das entradas
  --rebaixamento termo|serie
                           a queda da carga: 1,16·e^(−αt) (termo, o padrão) ou
                           a série completa de Dumm, que começa em h0
  Dadas antes de --cenario são recusadas; o cenário traz as suas.

Execução:
  --mode irrigacao|chuva   botão marcado ao ligar (padrão: irrigacao)
  --ticks N                quantos tiques rodar (padrão: 702)
  --at TIQUE:AÇÃO          antes do tique TIQUE, faz AÇÃO; pode ser repetida.
                           AÇÃO: ligar, nova (Nova simulação), chuva, irrigacao,
                           ou NOME=TEXTO para digitar TEXTO na entrada NOME
                           (L, K, R, mi, TR, D, P ou N)
  --decimal-separator C    separador decimal das entradas e do tempo: , ou .
                           (padrão: o do locale do usuário, LC_NUMERIC)
  --every K                escreve só um tique a cada K (padrão: 1); o último
                           tique é sempre escrito
  --chart-out ARQUIVO      ao fim, grava o gráfico em CSV: uma linha
                           series,ÍNDICE,TÍTULO,X,Y por ponto das cinco séries,
                           depois axis,LeftAxis,MIN,MAX e axis,BottomAxis,MIN,MAX
  --analise                em vez de rodar tique a tique, analisa as entradas
                           (veja &quot;Análise&quot; abaixo); não se combina com --ticks,
                           --every, --at nem --chart-out
  --curva L0:L1:n          em vez de rodar tique a tique, escreve a curva de
                           projeto (veja &quot;Curva de projeto&quot; abaixo); não se
                           combina com --ticks, --every, --at, --chart-out nem
                           --analise
  --descarga               acrescenta a coluna q_mm_dia (a descarga dos drenos
                           no tique, mm/dia) e, com --analise, a linha
                           descarga_max
  --hooghoudt              com --analise, acrescenta o espaçamento em regime
                           permanente de Hooghoudt (L_hooghoudt, r0_hooghoudt)
  --formato csv|planilha   formato da saída e do --chart-out (padrão: csv).
                           csv: vírgula entre os campos e ponto nos números;
                           planilha: ponto e vírgula entre os campos, vírgula
                           decimal em todo número (tempo inclusive) e BOM UTF-8,
                           para abrir direto numa planilha em português
  --help                   mostra esta ajuda
  --version                mostra a versão e sai
  --lang pt|en             idioma da ajuda e das mensagens (padrão: pt); o
                           CSV é o mesmo nos dois

Cada opção aceita também a forma --opção=VALOR.

Saída (CSV na saída padrão, uma linha por tique escrito):
  tick,tempo,irrigacoes,t,h0,ht,alpha,Deq,StepCount,NPending,controles_visiveis,lf_tr,lf_n,dias
  tempo e irrigacoes são os textos das caixas Tempo e N° de irrigações; t, h0,
  ht, alpha e Deq vêm com 17 algarismos significativos e ponto decimal (vírgula
  no formato planilha, em que também o tempo vem com vírgula);
  controles_visiveis é 1 quando os controles de irrigação estão visíveis;
  lf_tr e lf_n são 1 no tique que desenhou a curva LF(TR) ou LF (N);
  dias são os dias desde o início da execução em que o tique calculou a carga,
  contados através das irrigações e recomeçados a cada &quot;nova&quot;.

Análise (--analise):
  Roda o tique desde o início, com as entradas fixas, irrigação após
  irrigação até a carga se repetir (h0 muda no máximo 1e-9 m de um ciclo
  ao seguinte; desiste após 10000 ciclos ou 50000000 tiques), e escreve em
  CSV grandeza,valor:
    h0_equilibrio      carga logo após a recarga no equilíbrio, m (chuva: a
                       da única chuva)
    h_antes_irrigacao  carga logo antes da irrigação seguinte, m
    h_dia_N            carga no dia N no equilíbrio, m (chuva: na única queda)
    raizes             linha das raízes, P/3, m
    atende             sim se h_dia_N &lt;= raizes, senão nao
    ciclos_ate_1mm     primeiro ciclo com h0 a até 1 mm do equilíbrio
    L_maximo           maior espaçamento que atende com as outras sete
                       entradas fixas, procurado entre 0,25 e 100000 m e
                       arredondado para baixo ao centímetro
    encharca           sim se h0_equilibrio &gt;= P (o lençol atinge a
                       superfície), senão nao
  Com uma convenção que não seja a do modelo original vêm ainda
  profundidade_media, raio_dreno (vazio com D como digitado) e rebaixamento;
  com --hooghoudt, L_hooghoudt (m, duas casas; vazio quando não há) e
  r0_hooghoudt (o raio da profundidade equivalente, 0,1 m quando não dado);
  com --descarga, descarga_max (a maior descarga do ciclo no equilíbrio, mm/dia).
  Cargas com 17 algarismos significativos e ponto decimal (vírgula no formato
  planilha); L_maximo com duas
  casas. Uma linha que não se aplica (chuva, dia N que nunca chega) fica
  vazia, como L_maximo quando até 100000 m atende; quando o dia N nunca
  chega ou a busca de L não acha limite, o motivo sai na saída de erro.

Curva de projeto (--curva L0:L1:n):
  Para n espaçamentos distribuídos por igual de L0 a L1 (em m, com o separador
  decimal das entradas; 0 &lt; L0 &lt; L1, 2 &lt;= n &lt;= 1000), com as outras sete
  entradas fixas, acha o equilíbrio como --analise e escreve em CSV
  L,h_dia_N,atende: o espaçamento, a carga no dia N no equilíbrio (chuva: na
  única queda) e sim se h_dia_N &lt;= raizes, senão nao, com os números como na
  análise. Um espaçamento sem resposta fica com h_dia_N e atende vazios, e a
  mensagem sai na saída de erro como &quot;L = ESPAÇAMENTO m: MENSAGEM&quot;.

Se um tique falhar, a execução para ali: a mensagem sai na saída de erro como
&quot;tick K: MENSAGEM&quot; e o gráfico ainda é gravado, se pedido. Na análise, uma
entrada que falha faz a mensagem sair na saída de erro, sem linhas.

Status de saída: 0 sucesso; 1 um tique, a análise ou um ponto da curva
falhou, ou a saída não pôde ser gravada; 2 opção inválida.

Exemplos:
  vadorim-sim --decimal-separator , --ticks 702 --every 100 --at 400:K=0,7
  vadorim-sim --decimal-separator , --analise --L 30
  vadorim-sim --decimal-separator , --curva 5:100:20
</source>
        <translation>Usage: vadorim-sim [options]

Runs the Vadorim simulation without a window, tick by tick (0.01 day per tick),
and writes the state after each tick as CSV. Before the first tick it does what
the window does when it opens and when &quot;Ligar&quot; (Start) is clicked.

Inputs (the text as it would be typed into the box; default: the text the
window opens with, with the decimal separator in use):
  --L TEXT       spacing between the drains, m (38)
  --K TEXT       saturated hydraulic conductivity, m/d (0.5)
  --R TEXT       depth of each recharge, mm (10)
  --mi TEXT      drainable porosity, % (5)
  --TR TEXT      interval between irrigations, days (7)
  --D TEXT       depth of the impermeable layer below the drains, m (1)
  --P TEXT       depth of the drains, m (1)
  --N TEXT       check-day of the LF (N) curve, days (3)

Scenario:
  --cenario FILE           reads the eight inputs and the mode from a scenario
                           (.vadorim.json, as the window saves it); input
                           options and --mode given after it override the
                           file, and before it they are refused. One scenario.
                           With - in place of the file, reads standard input.

Model conventions (default: the original model&apos;s; see the guide):
  --profundidade-media soma-2|soma-4|h0-2|zero
                           the mean flow depth Deq: D + (h0 + ht)/2
                           (soma-2, the default), D + (h0 + ht)/4, D + h0/2 or D
  --raio-dreno R0          replaces D by the equivalent depth d&apos; (Moody)
                           for drains of radius R0, m, with the inputs&apos;
                           decimal separator
  --rebaixamento termo|serie
                           the head&apos;s decay: 1.16·e^(−αt) (termo, the
                           default) or Dumm&apos;s full series, which starts at h0
  Given before --cenario they are refused; the scenario brings its own.

Run:
  --mode irrigacao|chuva   button checked at start: irrigation or rain
                           (default: irrigacao)
  --ticks N                how many ticks to run (default: 702)
  --at TICK:ACTION         just before tick TICK, does ACTION; may be repeated.
                           ACTION: ligar (Start), nova (New simulation), chuva
                           (rain), irrigacao (irrigation), or NAME=TEXT to type
                           TEXT into the input NAME (L, K, R, mi, TR, D, P or N)
  --decimal-separator C    decimal separator of the inputs and of the time: , or .
                           (default: the user locale&apos;s, LC_NUMERIC)
  --every K                writes only one tick in K (default: 1); the last
                           tick is always written
  --chart-out FILE         at the end, saves the chart as CSV: one line
                           series,INDEX,TITLE,X,Y per point of the five series,
                           then axis,LeftAxis,MIN,MAX and axis,BottomAxis,MIN,MAX
  --analise                instead of running tick by tick, analyses the inputs
                           (see &quot;Analysis&quot; below); cannot be combined with
                           --ticks, --every, --at or --chart-out
  --curva L0:L1:n          instead of running tick by tick, writes the design
                           curve (see &quot;Design curve&quot; below); cannot be combined
                           with --ticks, --every, --at, --chart-out or --analise
  --descarga               adds the column q_mm_dia (the drains&apos; discharge at
                           the tick, mm/day) and, with --analise, the line
                           descarga_max
  --hooghoudt              with --analise, adds Hooghoudt&apos;s steady-state
                           spacing (L_hooghoudt, r0_hooghoudt)
  --formato csv|planilha   format of the output and of --chart-out (default:
                           csv). csv: comma between fields and point in numbers;
                           planilha (spreadsheet): semicolon between fields,
                           decimal comma in every number (time included) and a
                           UTF-8 BOM, to open directly in a Portuguese-language
                           spreadsheet
  --help                   shows this help
  --version                shows the version and exits
  --lang pt|en             language of the help and of the messages (default:
                           pt); the CSV is the same in both

Every option also takes the form --option=VALUE.

Output (CSV on standard output, one line per tick written):
  tick,tempo,irrigacoes,t,h0,ht,alpha,Deq,StepCount,NPending,controles_visiveis,lf_tr,lf_n,dias
  tempo (time) and irrigacoes (irrigations) are the texts of the Time and
  No. of irrigations boxes; t, h0, ht, alpha and Deq come with 17 significant
  digits and a decimal point (a comma in the planilha format, where the time
  also comes with a comma);
  controles_visiveis is 1 when the irrigation controls are visible;
  lf_tr and lf_n are 1 on the tick that drew the LF(TR) or LF (N) curve;
  dias (days) are the days since the start of the run at which the tick
  computed the head, counted across irrigations and restarted at each &quot;nova&quot;.

Analysis (--analise):
  Runs the tick from the start, with the inputs fixed, irrigation after
  irrigation until the head repeats itself (h0 changes by at most 1e-9 m from
  one cycle to the next; gives up after 10000 cycles or 50000000 ticks), and
  writes CSV grandeza,valor (quantity,value):
    h0_equilibrio      head just after the recharge at equilibrium, m (rain:
                       that of the one rain)
    h_antes_irrigacao  head just before the next irrigation, m
    h_dia_N            head on day N at equilibrium, m (rain: in the one fall)
    raizes             root-zone line, P/3, m
    atende             sim (yes) if h_dia_N &lt;= raizes, otherwise nao (no)
    ciclos_ate_1mm     first cycle with h0 within 1 mm of the equilibrium
    L_maximo           largest spacing that meets the criterion with the other
                       seven inputs fixed, searched between 0.25 and 100000 m
                       and rounded down to the centimetre
    encharca           sim (yes) if h0_equilibrio &gt;= P (the water table reaches
                       the surface), otherwise nao (no)
  With a convention other than the original model&apos;s there follow
  profundidade_media, raio_dreno (empty with D as typed) and rebaixamento;
  with --hooghoudt, L_hooghoudt (m, two decimals; empty when there is none)
  and r0_hooghoudt (the equivalent depth&apos;s radius, 0.1 m when not given);
  with --descarga, descarga_max (the largest discharge of the settled cycle,
  mm/day).
  Heads with 17 significant digits and a decimal point (a comma in the
  planilha format); L_maximo with two decimals. A line that does not apply
  (rain, a day N that never comes) is left empty, as is L_maximo when even
  100000 m meets it; when day N never comes or the search for L finds no
  limit, the reason goes to standard error.

Design curve (--curva L0:L1:n):
  For n spacings spread evenly from L0 to L1 (in m, with the decimal separator
  of the inputs; 0 &lt; L0 &lt; L1, 2 &lt;= n &lt;= 1000), with the other seven inputs
  fixed, finds the equilibrium as --analise does and writes CSV
  L,h_dia_N,atende: the spacing, the head on day N at equilibrium (rain: in the
  one fall) and sim (yes) if h_dia_N &lt;= raizes, otherwise nao (no), with the
  numbers as in the analysis. A spacing with no answer has h_dia_N and atende
  empty, and its message goes to standard error as &quot;L = SPACING m: MESSAGE&quot;.

If a tick fails, the run stops there: the message goes to standard error as
&quot;tick K: MESSAGE&quot; and the chart is still saved, if asked for. In the analysis,
a failing input sends its message to standard error, with no lines.

Exit status: 0 success; 1 a tick, the analysis or a point of the curve
failed, or the output could not be written; 2 invalid option.

Examples:
  vadorim-sim --decimal-separator , --ticks 702 --every 100 --at 400:K=0,7
  vadorim-sim --decimal-separator , --analise --L 30
  vadorim-sim --decimal-separator , --curva 5:100:20
</translation>
    </message>
</context>
<context>
    <name>vadorim::ChartExport</name>
    <message>
        <source>Não foi possível gravar &apos;%1&apos;.</source>
        <translation>Could not write &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o gráfico.</source>
        <translation>Could not print the chart.</translation>
    </message>
</context>
<context>
    <name>vadorim::FileMenu</name>
    <message>
        <source>&amp;Abrir cenário…</source>
        <translation>&amp;Open scenario…</translation>
    </message>
    <message>
        <source>Sal&amp;var cenário…</source>
        <translation>Sa&amp;ve scenario…</translation>
    </message>
    <message>
        <source>&amp;Salvar gráfico…</source>
        <translation>&amp;Save chart…</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Exemplos</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>Abrir cenário</source>
        <translation>Open scenario</translation>
    </message>
    <message>
        <source>Salvar cenário</source>
        <translation>Save scenario</translation>
    </message>
    <message>
        <source>Salvar gráfico</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cenário do Vadorim (*%1)</source>
        <translation>Vadorim scenario (*%1)</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Planilha: ponto e vírgula, vírgula decimal (*.csv)</source>
        <translation>Spreadsheet: semicolons, decimal comma (*.csv)</translation>
    </message>
    <message>
        <source>CSV: vírgula, ponto decimal (*.csv)</source>
        <translation>CSV: commas, decimal point (*.csv)</translation>
    </message>
    <message>
        <source>E&amp;xportar dados…</source>
        <translation>E&amp;xport data…</translation>
    </message>
    <message>
        <source>Exportar dados</source>
        <translation>Export data</translation>
    </message>
</context>
<context>
    <name>vadorim::HandoutCaption</name>
    <message>
        <source>(vazio)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Entradas: %1</source>
        <translation>Inputs: %1</translation>
    </message>
    <message>
        <source>Modo: %1</source>
        <translation>Mode: %1</translation>
    </message>
    <message>
        <source>%1: ainda em cálculo para estas entradas</source>
        <translation>%1: still being computed for these inputs</translation>
    </message>
    <message>
        <source>%1: sem resposta. %2</source>
        <translation>%1: no answer. %2</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <extracomment>The date&apos;s format: dd the day, MM the month, yyyy the year.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Feito com o Vadorim %1 em %2</source>
        <translation>Made with Vadorim %1 on %2</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>A simulação ainda não começou.</source>
        <translation>The simulation has not started yet.</translation>
    </message>
    <message>
        <source>Dia %1: h no meio do espaçamento = %2 m.</source>
        <translation>Day %1: h at mid-spacing = %2 m.</translation>
    </message>
    <message>
        <source>Irrigações: %1.</source>
        <translation>Irrigations: %1.</translation>
    </message>
    <message>
        <source>A água aflora na superfície.</source>
        <translation>Water stands on the surface.</translation>
    </message>
    <message>
        <source>Equilíbrio: %1.</source>
        <translation>Equilibrium: %1.</translation>
    </message>
</context>
</TS>
