<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>Colors</name>
    <message>
        <source>preto</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>bordô</source>
        <translation>bordô</translation>
    </message>
    <message>
        <source>verde-escuro</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>oliva</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>azul-marinho</source>
        <translation>azul-marinho</translation>
    </message>
    <message>
        <source>roxo</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>azul-petróleo</source>
        <translation>azul-petróleo</translation>
    </message>
    <message>
        <source>cinza</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>prata</source>
        <translation>prata</translation>
    </message>
    <message>
        <source>vermelho</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>amarelo</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>fúcsia</source>
        <translation>fúcsia</translation>
    </message>
    <message>
        <source>ciano</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>branco</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>cinza-claro</source>
        <translation>cinza-claro</translation>
    </message>
</context>
<context>
    <name>CreatureTable</name>
    <message>
        <source>Planta e Veneno</source>
        <translation>Planta e Veneno</translation>
    </message>
    <message>
        <source>Fogo</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Fogo e Voador</source>
        <translation>Fogo e Voador</translation>
    </message>
    <message>
        <source>Agua</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Inseto</source>
        <translation>Inseto</translation>
    </message>
    <message>
        <source>Inseto e Voador</source>
        <translation>Inseto e Voador</translation>
    </message>
    <message>
        <source>Normal e Voador</source>
        <translation>Normal e Voador</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Veneno</source>
        <translation>Veneno</translation>
    </message>
    <message>
        <source>Eletrico</source>
        <translation>Eletrico</translation>
    </message>
    <message>
        <source>Terra</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Veneno e Voador</source>
        <translation>Veneno e Voador</translation>
    </message>
    <message>
        <source>Inseto e Planta</source>
        <translation>Inseto e Planta</translation>
    </message>
    <message>
        <source>Inseto e Veneno</source>
        <translation>Inseto e Veneno</translation>
    </message>
    <message>
        <source>Lutador</source>
        <translation>Lutador</translation>
    </message>
    <message>
        <source>Psiquico</source>
        <translation>Psiquico</translation>
    </message>
    <message>
        <source>Agua e Veneno</source>
        <translation>Agua e Veneno</translation>
    </message>
    <message>
        <source>Pedra</source>
        <translation>Pedra</translation>
    </message>
    <message>
        <source>Agua e Psiquico</source>
        <translation>Agua e Psiquico</translation>
    </message>
    <message>
        <source>Agua e Gelo</source>
        <translation>Agua e Gelo</translation>
    </message>
    <message>
        <source>Fantasma</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Planta e Psiquico</source>
        <translation>Planta e Psiquico</translation>
    </message>
    <message>
        <source>Terra e Pedra</source>
        <translation>Terra e Pedra</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Gelo e Psiquico</source>
        <translation>Gelo e Psiquico</translation>
    </message>
    <message>
        <source>Agua e Voador</source>
        <translation>Agua e Voador</translation>
    </message>
    <message>
        <source>Pedra e Agua</source>
        <translation>Pedra e Agua</translation>
    </message>
    <message>
        <source>Gelo e Voador</source>
        <translation>Gelo e Voador</translation>
    </message>
    <message>
        <source>Eletrico e Voador</source>
        <translation>Eletrico e Voador</translation>
    </message>
    <message>
        <source>Dragão</source>
        <translation>Dragão</translation>
    </message>
    <message>
        <source>Não evolui</source>
        <translation>Não evolui</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 ou %2 ou %3</source>
        <translation>%1 ou %2 ou %3</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>No audio device is available to play the music</source>
        <translation>Não há dispositivo de áudio para tocar a música</translation>
    </message>
    <message>
        <source>No General MIDI sound font is installed (the package timgm6mb-soundfont has one)</source>
        <translation>Não há um banco de sons General MIDI instalado (o pacote timgm6mb-soundfont traz um)</translation>
    </message>
    <message>
        <source>The music cannot be played: %1</source>
        <translation>A música não pode ser tocada: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não foi possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erro de JPEG nº %1</translation>
    </message>
    <message>
        <source>%1 is larger than any MIDI file the player plays</source>
        <translation>%1 é maior que qualquer arquivo MIDI que o reprodutor toca</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a delta time runs past the end of its track</source>
        <translation>%1 é um arquivo MIDI danificado: um tempo delta passa do fim da sua trilha</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a delta time is longer than four bytes</source>
        <translation>%1 é um arquivo MIDI danificado: um tempo delta tem mais de quatro bytes</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: an event runs past the end of its track</source>
        <translation>%1 é um arquivo MIDI danificado: um evento passa do fim da sua trilha</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a meta event runs past the end of its track</source>
        <translation>%1 é um arquivo MIDI danificado: um metaevento passa do fim da sua trilha</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a meta event is longer than four bytes</source>
        <translation>%1 é um arquivo MIDI danificado: o tamanho de um metaevento tem mais de quatro bytes</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a system exclusive message runs past the end of its track</source>
        <translation>%1 é um arquivo MIDI danificado: uma mensagem exclusiva de sistema passa do fim da sua trilha</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a system exclusive message is longer than four bytes</source>
        <translation>%1 é um arquivo MIDI danificado: o tamanho de uma mensagem exclusiva de sistema tem mais de quatro bytes</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a data byte comes without a status</source>
        <translation>%1 é um arquivo MIDI danificado: um byte de dados vem sem um byte de estado</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a data byte is out of range</source>
        <translation>%1 é um arquivo MIDI danificado: um byte de dados está fora do intervalo</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: it holds a system message that has no place in a file</source>
        <translation>%1 é um arquivo MIDI danificado: ele traz uma mensagem de sistema que não cabe num arquivo</translation>
    </message>
    <message>
        <source>%1 is not a MIDI file</source>
        <translation>%1 não é um arquivo MIDI</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: its header runs past the end of the file</source>
        <translation>%1 é um arquivo MIDI danificado: o cabeçalho passa do fim do arquivo</translation>
    </message>
    <message>
        <source>%1 is a MIDI file of format %2, which the player does not play</source>
        <translation>%1 é um arquivo MIDI de formato %2, que o reprodutor não toca</translation>
    </message>
    <message>
        <source>%1 is a MIDI file timed in SMPTE frames, which the player does not play</source>
        <translation>%1 é um arquivo MIDI medido em quadros SMPTE, que o reprodutor não toca</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: its header gives no ticks per quarter note</source>
        <translation>%1 é um arquivo MIDI danificado: o cabeçalho não dá os pulsos por semínima</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a chunk runs past the end of the file</source>
        <translation>%1 é um arquivo MIDI danificado: um bloco passa do fim do arquivo</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: it has no track</source>
        <translation>%1 é um arquivo MIDI danificado: ele não tem nenhuma trilha</translation>
    </message>
    <message>
        <source>%1 is longer than any MIDI file the player plays</source>
        <translation>%1 é mais longo que qualquer arquivo MIDI que o reprodutor toca</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Splash</source>
        <translation>Splash</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Readme</source>
        <translation>Leia-me</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Tipo :</translation>
    </message>
    <message>
        <source>Evolui para :</source>
        <translation>Evolui para :</translation>
    </message>
    <message>
        <source>Poder</source>
        <translation>Poder</translation>
    </message>
    <message>
        <source>Ataque</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Defesa</source>
        <translation>Defesa</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Especial</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Som - Ligar</source>
        <translation>Som - Ligar</translation>
    </message>
    <message>
        <source>Som - Desligar</source>
        <translation>Som - Desligar</translation>
    </message>
    <message>
        <source>Primeiro</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Ultimo</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Talvero Versão %1</source>
        <translation>Talvero Versão %1</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sobre Talvero...</source>
        <translation>Sobre Talvero...</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Criaturas e nomes são marcas de seus donos.</source>
        <translation>Criaturas e nomes são marcas de seus donos.</translation>
    </message>
    <message>
        <source>Todos os direitos reservados.</source>
        <translation>Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Atualizar o Talvero na Ondravel</source>
        <translation>Atualizar o Talvero na Ondravel</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contato:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Procurar</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Digite o nome do Pokemon:</source>
        <translation>Digite o nome do Pokemon:</translation>
    </message>
    <message>
        <source>Nome do Pokemon</source>
        <translation>Nome do Pokemon</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Para usar algum desses icones,</source>
        <translation>Para usar algum desses icones,</translation>
    </message>
    <message>
        <source>basta clicar em cima deles e</source>
        <translation>basta clicar em cima deles e</translation>
    </message>
    <message>
        <source>eles serão criados na pasta save</source>
        <translation>eles serão criados na pasta save</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Sair do Rezo-Ziviro</source>
        <translation>Sair do Rezo-Ziviro</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Som</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Escolha a Musica</source>
        <translation>Escolha a Musica</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Musica 1</source>
        <translation>Musica 1</translation>
    </message>
    <message>
        <source>Musica 2</source>
        <translation>Musica 2</translation>
    </message>
    <message>
        <source>Musica 3</source>
        <translation>Musica 3</translation>
    </message>
    <message>
        <source>Musica 4</source>
        <translation>Musica 4</translation>
    </message>
</context>
</TS>
