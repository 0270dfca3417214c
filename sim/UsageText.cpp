// SPDX-License-Identifier: GPL-3.0-or-later
// The help text of vadorim-sim, in Portuguese; its English is in the translation.

#include "sim/UsageText.h"

#include "text/TranslatableText.h"

namespace vadorim {

const char *usageText()
{
    return QT_TRANSLATE_NOOP("vadorim-sim", R"(Uso: vadorim-sim [opções]

Roda a simulação do Vadorim sem janela, tique a tique (0,01 dia por tique), e
escreve em CSV o estado depois de cada tique. Antes do primeiro tique faz o que
a janela faz ao abrir e ao clicar em "Ligar".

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
  --raio-dreno R0          troca D pela profundidade equivalente d' (Moody)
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
                           (veja "Análise" abaixo); não se combina com --ticks,
                           --every, --at nem --chart-out
  --curva L0:L1:n          em vez de rodar tique a tique, escreve a curva de
                           projeto (veja "Curva de projeto" abaixo); não se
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
  contados através das irrigações e recomeçados a cada "nova".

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
    atende             sim se h_dia_N <= raizes, senão nao
    ciclos_ate_1mm     primeiro ciclo com h0 a até 1 mm do equilíbrio
    L_maximo           maior espaçamento que atende com as outras sete
                       entradas fixas, procurado entre 0,25 e 100000 m e
                       arredondado para baixo ao centímetro
    encharca           sim se h0_equilibrio >= P (o lençol atinge a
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
  decimal das entradas; 0 < L0 < L1, 2 <= n <= 1000), com as outras sete
  entradas fixas, acha o equilíbrio como --analise e escreve em CSV
  L,h_dia_N,atende: o espaçamento, a carga no dia N no equilíbrio (chuva: na
  única queda) e sim se h_dia_N <= raizes, senão nao, com os números como na
  análise. Um espaçamento sem resposta fica com h_dia_N e atende vazios, e a
  mensagem sai na saída de erro como "L = ESPAÇAMENTO m: MENSAGEM".

Se um tique falhar, a execução para ali: a mensagem sai na saída de erro como
"tick K: MENSAGEM" e o gráfico ainda é gravado, se pedido. Na análise, uma
entrada que falha faz a mensagem sair na saída de erro, sem linhas.

Status de saída: 0 sucesso; 1 um tique, a análise ou um ponto da curva
falhou, ou a saída não pôde ser gravada; 2 opção inválida.

Exemplos:
  vadorim-sim --decimal-separator , --ticks 702 --every 100 --at 400:K=0,7
  vadorim-sim --decimal-separator , --analise --L 30
  vadorim-sim --decimal-separator , --curva 5:100:20
)");
}

}  // namespace vadorim
