<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TfrmAnimador</name>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Quadros</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Paleta global</source>
        <translation>Global palette</translation>
    </message>
    <message>
        <source>Resolução de cor</source>
        <translation>Color resolution</translation>
    </message>
    <message>
        <source>%1 cores</source>
        <translation>%1 colors</translation>
    </message>
    <message>
        <source>Bits por pixel</source>
        <translation>Bits per pixel</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Topo</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Entrelaçado</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Extensões</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Paleta local</source>
        <translation>Local palette</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Otimizada</source>
        <translation>Optimized</translation>
    </message>
    <message>
        <source>Largura da grade</source>
        <translation>Grid width</translation>
    </message>
    <message>
        <source>Altura da grade</source>
        <translation>Grid height</translation>
    </message>
    <message>
        <source>Largura do caractere</source>
        <translation>Char width</translation>
    </message>
    <message>
        <source>Altura do caractere</source>
        <translation>Char height</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Cor do texto</source>
        <translation>Foreground color</translation>
    </message>
    <message>
        <source>Atraso</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>%1 mS</source>
        <translation>%1 mS</translation>
    </message>
    <message>
        <source>Transparente</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Cor transparente</source>
        <translation>Transparent color</translation>
    </message>
    <message>
        <source>Espera o usuário</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Descarte</source>
        <translation>Disposal</translation>
    </message>
    <message>
        <source>Não especificado</source>
        <translation>None specified</translation>
    </message>
    <message>
        <source>Não descarta</source>
        <translation>Do not dispose</translation>
    </message>
    <message>
        <source>Fundo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previuos</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Loops</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Blocos de dados</source>
        <translation>Data blocks</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Abrir Arquivo</source>
        <translation>&amp;Open File</translation>
    </message>
    <message>
        <source>A&amp;brir com visualização prévia</source>
        <translation>Open with pre&amp;view</translation>
    </message>
    <message>
        <source>Ab&amp;rir da área de transferência</source>
        <translation>Open from clip&amp;board</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>S&amp;alvar como...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Selecionar &amp;fundo</source>
        <translation>Select &amp;background</translation>
    </message>
    <message>
        <source>Sa&amp;ir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Propriedade</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <source>P&amp;révia</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Avisos</source>
        <translation>&amp;Warnings</translation>
    </message>
    <message>
        <source>A&amp;nimação</source>
        <translation>A&amp;nimation</translation>
    </message>
    <message>
        <source>A&amp;nima</source>
        <translation>A&amp;nimate</translation>
    </message>
    <message>
        <source>&amp;Ciclo</source>
        <translation>&amp;Loop</translation>
    </message>
    <message>
        <source>&amp;Renova no ciclo</source>
        <translation>&amp;Clear on loop</translation>
    </message>
    <message>
        <source>&amp;Multi-tarefa</source>
        <translation>&amp;Multi-threaded</translation>
    </message>
    <message>
        <source>&amp;Usa cache</source>
        <translation>&amp;Use cache</translation>
    </message>
    <message>
        <source>&amp;Enche a tela</source>
        <translation>&amp;Stretch</translation>
    </message>
    <message>
        <source>&amp;Lado a lado</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>T&amp;ransparente</source>
        <translation>T&amp;ransparent</translation>
    </message>
    <message>
        <source>&amp;Coloração</source>
        <translation>&amp;Dithering</translation>
    </message>
    <message>
        <source>C&amp;oloração automática</source>
        <translation>&amp;Automatic dithering</translation>
    </message>
    <message>
        <source>&amp;Fundo lado a lado</source>
        <translation>Tile back&amp;ground</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>&amp;Otimizar</source>
        <translation>&amp;Optimize</translation>
    </message>
    <message>
        <source>&amp;Otimiza tudo</source>
        <translation>&amp;Optimize all</translation>
    </message>
    <message>
        <source>&amp;Remove áreas transparentes</source>
        <translation>&amp;Crop transparent areas</translation>
    </message>
    <message>
        <source>&amp;Funde imagens iguais</source>
        <translation>&amp;Merge identical frames</translation>
    </message>
    <message>
        <source>&amp;Remove elementos passivos</source>
        <translation>&amp;Remove passive elements</translation>
    </message>
    <message>
        <source>&amp;Seleciona e compacta padrões de cores</source>
        <translation>&amp;Select and pack colour maps</translation>
    </message>
    <message>
        <source>C&amp;ria mapa de cores globais</source>
        <translation>C&amp;reate global colour map</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Seleciona Arquivo GIF</source>
        <translation>Select GIF file</translation>
    </message>
    <message>
        <source>Salva arquivo GIF</source>
        <translation>Save GIF file</translation>
    </message>
    <message>
        <source>Seleciona Fundo</source>
        <translation>Select background</translation>
    </message>
    <message>
        <source>Corvane - Gerende de Animação GIF</source>
        <translation>Corvane - GIF Animation Manager</translation>
    </message>
    <message>
        <source>Gerende de Animação GIF</source>
        <translation>GIF Animation Manager</translation>
    </message>
</context>
<context>
    <name>Corvane</name>
    <message>
        <source>P</source>
        <translation>I</translation>
    </message>
    <message>
        <source>&amp;Bases &amp;&amp; Projetos</source>
        <translation>&amp;Databases &amp;&amp; Projects</translation>
    </message>
    <message>
        <source>Definição da &amp;Base de Dados...</source>
        <translation>&amp;Database Definition...</translation>
    </message>
    <message>
        <source>Compacta Base de Dados</source>
        <translation>Compact Database</translation>
    </message>
    <message>
        <source>&amp;Projetos</source>
        <translation>&amp;Projects</translation>
    </message>
    <message>
        <source>&amp;Ativação...</source>
        <translation>&amp;Activation...</translation>
    </message>
    <message>
        <source>Ca&amp;dastro...</source>
        <translation>&amp;Register...</translation>
    </message>
    <message>
        <source>&amp;Modelos 2D-3D</source>
        <translation>&amp;2D-3D Models</translation>
    </message>
    <message>
        <source>&amp;Malhas &amp;&amp; Domínios de Modelagem...</source>
        <translation>&amp;Meshes &amp;&amp; Modelling Domains...</translation>
    </message>
    <message>
        <source>Modelos &amp;Hidrodinâmicos...</source>
        <translation>&amp;Hydrodynamic Models...</translation>
    </message>
    <message>
        <source>Modelos de Transporte &amp;Euleriano...</source>
        <translation>&amp;Eulerian Transport Models...</translation>
    </message>
    <message>
        <source>Modelos de &amp;Qualidade de Água</source>
        <translation>Water &amp;Quality Models</translation>
    </message>
    <message>
        <source>&amp;Salinidade...</source>
        <translation>&amp;Salinity...</translation>
    </message>
    <message>
        <source>&amp;Temperatura...</source>
        <translation>&amp;Temperature...</translation>
    </message>
    <message>
        <source>Sa&amp;linidade e Temperatura...</source>
        <translation>Sa&amp;linity and Temperature...</translation>
    </message>
    <message>
        <source>&amp;OD &amp;&amp; DBO...</source>
        <translation>&amp;DO &amp;&amp; BOD...</translation>
    </message>
    <message>
        <source>OD &amp;&amp; COD (em testes)...</source>
        <translation>DO &amp;&amp; COD (testing)...</translation>
    </message>
    <message>
        <source>&amp;Nitrogênio...</source>
        <translation>&amp;Nitrogen...</translation>
    </message>
    <message>
        <source>&amp;Fósforo...</source>
        <translation>&amp;Phosphorus...</translation>
    </message>
    <message>
        <source>Fósfo&amp;ro e N&amp;itrogênio...</source>
        <translation>Phospho&amp;rus and N&amp;itrogen...</translation>
    </message>
    <message>
        <source>Todos os &amp;Acima...</source>
        <translation>&amp;All of the Above...</translation>
    </message>
    <message>
        <source>Fluxos+Todos os Acima...</source>
        <translation>Fluxes+All of the Above...</translation>
    </message>
    <message>
        <source>Modelos de Transporte de Sedimentos</source>
        <translation>Sediment Transport Models</translation>
    </message>
    <message>
        <source>Não Coesivos...</source>
        <translation>Non-Cohesive...</translation>
    </message>
    <message>
        <source>Coesivos ou SST...</source>
        <translation>Cohesive or TSS...</translation>
    </message>
    <message>
        <source>Modelos de Transporte &amp;Lagrangeano...</source>
        <translation>&amp;Lagrangian Transport Models...</translation>
    </message>
    <message>
        <source>Modelos de Ondas</source>
        <translation>Wave Models</translation>
    </message>
    <message>
        <source>&amp;Geração de Ondas...</source>
        <translation>Wave &amp;Generation...</translation>
    </message>
    <message>
        <source>Propagação de &amp;Ondas...</source>
        <translation>Wave &amp;Propagation...</translation>
    </message>
    <message>
        <source>Modelos 1D</source>
        <translation>1D Models</translation>
    </message>
    <message>
        <source>Malhas 1D...</source>
        <translation>1D Meshes...</translation>
    </message>
    <message>
        <source>Modelos Hidrodinâmicos 1D...</source>
        <translation>1D Hydrodynamic Models...</translation>
    </message>
    <message>
        <source>Modelo de Transporte E&amp;uleriano 1D...</source>
        <translation>1D E&amp;ulerian Transport Model...</translation>
    </message>
    <message>
        <source>Modelo de Quali&amp;dade de Água 1D</source>
        <translation>1D Water Quali&amp;ty Model</translation>
    </message>
    <message>
        <source>Sa&amp;linidade &amp;&amp; Temperatura...</source>
        <translation>Sa&amp;linity &amp;&amp; Temperature...</translation>
    </message>
    <message>
        <source>Fósfo&amp;ro &amp;&amp; Nitrogênio...</source>
        <translation>Phospho&amp;rus &amp;&amp; Nitrogen...</translation>
    </message>
    <message>
        <source>M&amp;arés</source>
        <translation>T&amp;ides</translation>
    </message>
    <message>
        <source>Análise...</source>
        <translation>Analysis...</translation>
    </message>
    <message>
        <source>&amp;Previsão...</source>
        <translation>&amp;Prediction...</translation>
    </message>
    <message>
        <source>Lista de Constantes Harmônicas Disponíveis...</source>
        <translation>List of Available Harmonic Constants...</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Copiar Malha &amp;&amp; Modelos...</source>
        <translation>&amp;Copy Mesh &amp;&amp; Models...</translation>
    </message>
    <message>
        <source>Exporta Resultados de Modelos para Formato TXT...</source>
        <translation>Export Model Results to TXT Format...</translation>
    </message>
    <message>
        <source>Alteração da &amp;Escala de Mallha...</source>
        <translation>Change Mesh &amp;Scale...</translation>
    </message>
    <message>
        <source>&amp;Translação de Malha...</source>
        <translation>Mesh &amp;Translation...</translation>
    </message>
    <message>
        <source>Fase de Const. Harmônicas: Gr ou Rad...</source>
        <translation>Harmonic Const. Phase: Deg or Rad...</translation>
    </message>
    <message>
        <source>Extrai Informações do Hycom...</source>
        <translation>Extract Information from Hycom...</translation>
    </message>
    <message>
        <source>Extrai Dados de um arquivo NetCDF do ERA-Interim &amp;&amp; ERA5 ...</source>
        <translation>Extract Data from an ERA-Interim &amp;&amp; ERA5 NetCDF File ...</translation>
    </message>
    <message>
        <source>Extrai Dados do FES...</source>
        <translation>Extract Data from FES...</translation>
    </message>
    <message>
        <source>Converte Dados de Vento...</source>
        <translation>Convert Wind Data...</translation>
    </message>
    <message>
        <source>Calcula Ventos Dominante e Reinante...</source>
        <translation>Compute Dominant and Prevailing Winds...</translation>
    </message>
    <message>
        <source>Transforma Vento para 10m de altitude...</source>
        <translation>Transform Wind to 10 m Height...</translation>
    </message>
    <message>
        <source>Filtro de Thompson...</source>
        <translation>Thompson Filter...</translation>
    </message>
    <message>
        <source>Filtra Valores...</source>
        <translation>Filter Values...</translation>
    </message>
    <message>
        <source>&amp;Muda Intervalo de Tempo entre Dados...</source>
        <translation>&amp;Change Time Interval between Data...</translation>
    </message>
    <message>
        <source>Conversor de Arquivos *.kml para *.txt em UTM...</source>
        <translation>Converter of *.kml Files to *.txt in UTM...</translation>
    </message>
    <message>
        <source>Reduz BLN...</source>
        <translation>Reduce BLN...</translation>
    </message>
    <message>
        <source>&amp;Remove Diretórios Orfãos...</source>
        <translation>&amp;Remove Orphan Folders...</translation>
    </message>
    <message>
        <source>&amp;Definição de Consultas...</source>
        <translation>Query &amp;Definition...</translation>
    </message>
    <message>
        <source>Gerente de &amp;Animação...</source>
        <translation>&amp;Animation Manager...</translation>
    </message>
    <message>
        <source>Recalcula Ângulos para Modelo de Transporte...</source>
        <translation>Recompute Angles for Transport Model...</translation>
    </message>
    <message>
        <source>Reconstitui Estações Temporais...</source>
        <translation>Rebuild Time Series Stations...</translation>
    </message>
    <message>
        <source>Combina Resultados de Estaçoes...</source>
        <translation>Combine Station Results...</translation>
    </message>
    <message>
        <source>Extrai de Mod. Maior, dados de FAberta para Mod. Menor </source>
        <translation>Extract from Larger Model Open-Boundary Data for Smaller Model </translation>
    </message>
    <message>
        <source>&amp;Consultas</source>
        <translation>&amp;Queries</translation>
    </message>
    <message>
        <source>Aj&amp;uda &amp;&amp; Idioma</source>
        <translation>&amp;Help &amp;&amp; Language</translation>
    </message>
    <message>
        <source>Manual &amp;&amp; Referência Técnica...</source>
        <translation>Manual &amp;&amp; Technical Reference...</translation>
    </message>
    <message>
        <source>Atualização...</source>
        <translation>Update...</translation>
    </message>
    <message>
        <source>Change to English (US)</source>
        <translation>Change to English (US)</translation>
    </message>
    <message>
        <source>Mude para Português (BR)</source>
        <translation>Mude para Português (BR)</translation>
    </message>
    <message>
        <source>&amp;Sobre...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Verifique as constantes da maré das malhas cadastradas pois existem valores que devem estar em graus, apesar do projeto estar configurado para radianos. Deseja converte-los para radianos?</source>
        <translation>Check the tidal constants of the registered meshes: some values seem to be in degrees although the project is configured for radians. Do you want to convert them to radians?</translation>
    </message>
    <message>
        <source>Verifique as constantes da maré das malhas cadastradas pois existem valores que devem estar em radianos, apesar do projeto estar configurado para graus. Deseja converte-los para graus?</source>
        <translation>Check the tidal constants of the registered meshes: some values seem to be in radians although the project is configured for degrees. Do you want to convert them to degrees?</translation>
    </message>
    <message>
        <source>Verifique as constantes harmônicas na tabela da Previsão de Maré pois existem valores em graus, apesar do projeto estar configurado para radianos. Deseja converte-los para radianos?</source>
        <translation>Check the harmonic constants of the Tide Prediction table: some values are in degrees although the project is configured for radians. Do you want to convert them to radians?</translation>
    </message>
    <message>
        <source>Verifique as constantes harmônicas na tabela da Previsão de Maré pois existem valores em radianos, apesar do projeto estar configurado para graus. Deseja converte-los para graus?</source>
        <translation>Check the harmonic constants of the Tide Prediction table: some values are in radians although the project is configured for degrees. Do you want to convert them to degrees?</translation>
    </message>
    <message>
        <source>Definição da Base de Dados</source>
        <translation>Database Definition</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Cria uma nova base</source>
        <translation>Create a new database</translation>
    </message>
    <message>
        <source>Seleciona uma base já existente</source>
        <translation>Select an existing database</translation>
    </message>
    <message>
        <source>Recomenda-se criar a base de dados em um diretório próximo à raiz do disco, com no máximo quatro níveis de diretórios, com a extensão *.mdb ou *.accdb.</source>
        <translation>Create the database in a folder near the root of a disk, at most four folder levels deep, with the extension *.mdb or *.accdb.</translation>
    </message>
    <message>
        <source>&amp;Aceita</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Especifique o nome do arquivo com a base Microsoft Access</source>
        <translation>Give the name of the Microsoft Access database file</translation>
    </message>
    <message>
        <source>O arquivo especificado não existe</source>
        <translation>The given file does not exist</translation>
    </message>
    <message>
        <source>O nome do arquivo especificado deve ter a extensao .mdb ou .accdb</source>
        <translation>The given file name must have the extension .mdb or .accdb</translation>
    </message>
    <message>
        <source>O arquivo especificado já existe. Escolha outro nome de arquivo.</source>
        <translation>The given file already exists. Choose another file name.</translation>
    </message>
    <message>
        <source>O arquivo DB000.MD_ não foi encontrado no diretório onde se encontra o Corvane.exe</source>
        <translation>The file DB000.MD_ was not found in the folder of Corvane.exe</translation>
    </message>
    <message>
        <source>A base de dados não foi convertida para a versão atual.</source>
        <translation>The database was not converted to the current version.</translation>
    </message>
    <message>
        <source>O diretório de cadastro do projeto é diferente do diretório onde esta a base de dados. Deseja alterar o diretório de cadastro?</source>
        <translation>The registered folder of the project differs from the folder of the database. Do you want to change the registered folder?</translation>
    </message>
    <message>
        <source>É necessário configurar o projeto.</source>
        <translation>The project must be configured.</translation>
    </message>
    <message>
        <source>Projeto não configurado.</source>
        <translation>Project not configured.</translation>
    </message>
    <message>
        <source>Ativação do Projeto</source>
        <translation>Project Activation</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Insere um novo projeto</source>
        <translation>Insert a new project</translation>
    </message>
    <message>
        <source>O nome do projeto é de preenchimento obrigatório</source>
        <translation>The project name is required</translation>
    </message>
    <message>
        <source>O diretório base do projeto selecionado não existe. Deseja selecionar outro diretório para este projeto?</source>
        <translation>The base folder of the selected project does not exist. Do you want to select another folder for this project?</translation>
    </message>
    <message>
        <source>Seleciona Diretório</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>&amp;Apagar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Config.</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Checando atualização pela Internet . . .</source>
        <translation>Checking for updates on the Internet . . .</translation>
    </message>
    <message>
        <source>Esta versão do Corvane esta desatualizada. Gostaria de atualizar?</source>
        <translation>This version of Corvane is out of date. Would you like to update it?</translation>
    </message>
    <message>
        <source>A verificação de atualização já está em andamento.</source>
        <translation>An update check is already running.</translation>
    </message>
    <message>
        <source>A página do Corvane não esta disponível no momento. Tente mais tarde.</source>
        <translation>Corvane's site is not available now. Try again later.</translation>
    </message>
    <message>
        <source>O arquivo de instalação do Corvane não esta disponível no momento. Tente mais tarde.</source>
        <translation>Corvane's installer is not available now. Try again later.</translation>
    </message>
    <message>
        <source>Não é necessário atualizar. Continua?</source>
        <translation>No update is needed. Continue?</translation>
    </message>
    <message>
        <source>Não foi possível conectar a internet</source>
        <translation>Could not connect to the Internet</translation>
    </message>
    <message>
        <source>Atualiza a versão do Corvane</source>
        <translation>Update Corvane</translation>
    </message>
    <message>
        <source>Diretório </source>
        <translation>Folder </translation>
    </message>
    <message>
        <source>Clique em Download para iniciar ou em Sair para cancelar.</source>
        <translation>Click Download to start or Exit to cancel.</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Seleciona diretório para download</source>
        <translation>Select the download folder</translation>
    </message>
    <message>
        <source>Download concluído. Clique abaixo para iniciar a instalação.</source>
        <translation>Download complete. Click below to start the installation.</translation>
    </message>
    <message>
        <source>A assinatura do instalador não confere; a instalação não será iniciada.</source>
        <translation>The installer's signature does not verify; the installation will not start.</translation>
    </message>
    <message>
        <source>Não foi possível baixar o instalador.</source>
        <translation>The installer could not be downloaded.</translation>
    </message>
    <message>
        <source>Deseja realmente cancelar o download?</source>
        <translation>Do you really want to cancel the download?</translation>
    </message>
    <message>
        <source>Log de Uso do Corvane</source>
        <translation>Corvane Usage Log</translation>
    </message>
    <message>
        <source>Finaliza sistema</source>
        <translation>Exit system</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>É necessário configurar o projeto. Deseja Configura-lo?</source>
        <translation>The project must be configured. Do you want to configure it?</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ficha de Cadastro do Projeto</source>
        <translation>Project Register</translation>
    </message>
    <message>
        <source>Abre o diálogo para a seleção do diretório base</source>
        <translation>Opens the dialog to select the base folder</translation>
    </message>
    <message>
        <source>***  O diretório não existe ***</source>
        <translation>***  The folder does not exist ***</translation>
    </message>
    <message>
        <source>Edita</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>O nome do Projeto é de preenchimento obrigatório.</source>
        <translation>The Project name is required.</translation>
    </message>
    <message>
        <source>Projeto ativo. Ative outro projeto antes de remove o atual.</source>
        <translation>Active project. Activate another project before removing this one.</translation>
    </message>
    <message>
        <source>O projeto não pode ser removido, pois existem dados associados a ele.</source>
        <translation>The project cannot be removed, because data refer to it.</translation>
    </message>
    <message>
        <source>Seleciona diretório</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>ATENCÃO! Todos os arquivos existentes no diretório %s serão movidos para diretório %s. Os arquivos do Surfer criados pelo usuário poderão perder seus links. Confirma?</source>
        <translation>WARNING! Every file in the folder %s will be moved to the folder %s. Map files made by the user may lose their links. Confirm?</translation>
    </message>
    <message>
        <source>A transferência não será feita, porque o diretório de origem é a raiz do disco rígido.</source>
        <translation>Nothing will be moved, because the source folder is the root of a disk.</translation>
    </message>
    <message>
        <source>Será instalado a versão %d no seu computador, a versão anterior não será removida. Se quiser remover-la, faça-o através do windows.</source>
        <translation>Version %d will be installed on your computer; the previous version will not be removed. To remove it, use the system's package tools.</translation>
    </message>
    <message>
        <source>Nome </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>Diretório do Projeto</source>
        <translation>Project Folder</translation>
    </message>
    <message>
        <source>Arquivo da Base de Dados</source>
        <translation>Database File</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sistema Operacional:</source>
        <translation>Operating System:</translation>
    </message>
    <message>
        <source>Memória Total:</source>
        <translation>Total Memory:</translation>
    </message>
    <message>
        <source>Memória Livre:</source>
        <translation>Free Memory:</translation>
    </message>
    <message>
        <source>Memória Virtual:</source>
        <translation>Virtual Memory:</translation>
    </message>
    <message>
        <source>Formato de arquivo incorreto</source>
        <translation>Incorrect file format</translation>
    </message>
    <message>
        <source>O arquivo deve ter mais de %d colunas.</source>
        <translation>The file must have more than %d columns.</translation>
    </message>
    <message>
        <source>Erro encontrado na linha %d.</source>
        <translation>Error found on line %d.</translation>
    </message>
    <message>
        <source>Erro encontrado na linha %d: %s</source>
        <translation>Error found on line %d: %s</translation>
    </message>
    <message>
        <source>a linha tem mais campos que os %1 do formato.</source>
        <translation>the line holds more fields than the %1 of its format.</translation>
    </message>
    <message>
        <source>O projeto escolhido não existe mais na base de dados. Escolha outro projeto.</source>
        <translation>The chosen project no longer exists in the database. Choose another project.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem na linha %2 uma coordenada que não é um número finito.</source>
        <translation>The file "%1" holds on line %2 a coordinate that is not a finite number.</translation>
    </message>
    <message>
        <source>a vírgula entre dois algarismos separa campos, e os valores lidos seriam outros números. Use o ponto como separador decimal.</source>
        <translation>a comma between two digits separates fields, and the values read would be other numbers. Use the point as the decimal separator.</translation>
    </message>
    <message>
        <source>O arquivo %s não foi encontrado</source>
        <translation>The file %s was not found</translation>
    </message>
    <message>
        <source>O intervalo deve ser maior que zero.</source>
        <translation>The interval must be greater than zero.</translation>
    </message>
    <message>
        <source>O arquivo deve ter pelo menos três linhas de dados.</source>
        <translation>The file must have at least three data lines.</translation>
    </message>
    <message>
        <source>O intervalo dado geraria mais de %d linhas no arquivo de saída. Use um intervalo maior.</source>
        <translation>The given interval would make more than %d lines in the output file. Use a larger interval.</translation>
    </message>
    <message>
        <source>Os tempos do arquivo %s são grandes demais para o intervalo dado: dois tempos seguidos da saída seriam iguais. Use um intervalo maior.</source>
        <translation>The times of the file %s are too large for the given interval: two consecutive output times would be equal. Use a larger interval.</translation>
    </message>
    <message>
        <source>Convertendo: %d linhas de %d.</source>
        <translation>Converting: %d lines of %d.</translation>
    </message>
    <message>
        <source>° coluna</source>
        <translation> column</translation>
    </message>
    <message>
        <source>Deseja remover os registros existentes?</source>
        <translation>Do you want to remove the existing records?</translation>
    </message>
    <message>
        <source>Tentativa de inclusão de um registro duplicado na linha %d.</source>
        <translation>Attempt to insert a duplicate record on line %d.</translation>
    </message>
    <message>
        <source>O diretório %s não esta associado a qualquer modelo cadastrado na base. Deseja remove-lo?</source>
        <translation>The folder %s is not associated with any model registered in the database. Do you want to remove it?</translation>
    </message>
    <message>
        <source>Não foi encontrado nenhum diretório que possa ser removido.</source>
        <translation>No folder that could be removed was found.</translation>
    </message>
    <message>
        <source>Foram removidos %d diretório(s).</source>
        <translation>%d folder(s) were removed.</translation>
    </message>
    <message>
        <source>O fator de escala deve ser diferente de zero.</source>
        <translation>The scale factor must be different from zero.</translation>
    </message>
    <message>
        <source>A altura da medição deve ser maior que zero.</source>
        <translation>The measuring height must be greater than zero.</translation>
    </message>
    <message>
        <source>A malha atual será distorcida pois a escala na direção X é diferente da escala na direção Y. Deseja continuar?</source>
        <translation>The current mesh will be distorted because the X scale differs from the Y scale. Do you want to continue?</translation>
    </message>
    <message>
        <source>Aceita</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Altura da Medição</source>
        <translation>Measuring Height</translation>
    </message>
    <message>
        <source>Angulo X</source>
        <translation>X Angle</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Arquivo KML</source>
        <translation>KML File</translation>
    </message>
    <message>
        <source>Arquivo Texto</source>
        <translation>Text File</translation>
    </message>
    <message>
        <source>Azimute</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Calcula</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcula Ventos Dominante e Reinante</source>
        <translation>Calculate Dominant and Prevailing Winds</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Converte</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Dados de Entrada (no mínimo duas colunas)</source>
        <translation>Input Data (at least two columns)</translation>
    </message>
    <message>
        <source>Dados de Saída (mesma unidade de Entrada)</source>
        <translation>Output Data (same unit as the input)</translation>
    </message>
    <message>
        <source>Translação</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Escala por</source>
        <translation>Scale by</translation>
    </message>
    <message>
        <source>Máximo X</source>
        <translation>Maximum X</translation>
    </message>
    <message>
        <source>Mínimo X</source>
        <translation>Minimum X</translation>
    </message>
    <message>
        <source>Máximo Y</source>
        <translation>Maximum Y</translation>
    </message>
    <message>
        <source>Mínimo Y</source>
        <translation>Minimum Y</translation>
    </message>
    <message>
        <source>E.Coli</source>
        <translation>E.Coli</translation>
    </message>
    <message>
        <source>Coli. Fecal</source>
        <translation>Fecal Coli.</translation>
    </message>
    <message>
        <source>Coli. Termotol</source>
        <translation>Thermotol. Coli.</translation>
    </message>
    <message>
        <source>Enterococos</source>
        <translation>Enterococci</translation>
    </message>
    <message>
        <source>Com T90 dado</source>
        <translation>Given T90</translation>
    </message>
    <message>
        <source>Dimensões da Malha</source>
        <translation>Mesh Dimensions</translation>
    </message>
    <message>
        <source>Especifique o nome do arquivo com os dados a serem convertidos</source>
        <translation>Specify the name of the file with the data to convert</translation>
    </message>
    <message>
        <source>Especifique o nome do arquivo que irá conter os dados que serão convertidos</source>
        <translation>Specify the name of the file that will hold the converted data</translation>
    </message>
    <message>
        <source>Fase das Constantes Harmônicas</source>
        <translation>Phase of the Harmonic Constants</translation>
    </message>
    <message>
        <source>Gera</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Gera ângulo para Modelo de Transporte</source>
        <translation>Generate Angle for Transport Model</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Harmônica</source>
        <translation>Harmonic</translation>
    </message>
    <message>
        <source>Hemisfério</source>
        <translation>Hemisphere</translation>
    </message>
    <message>
        <source>Intensidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Interpolação</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>Intervalo de Tempo</source>
        <translation>Time Interval</translation>
    </message>
    <message>
        <source>Limpa o arquivo .kml e transforma para .txt</source>
        <translation>Cleans the .kml file and converts it to .txt</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Malha</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Mantêm coordenadas do centro da malha</source>
        <translation>Keep the coordinates of the mesh centre</translation>
    </message>
    <message>
        <source>Modelo Hidrodinâmico</source>
        <translation>Hydrodynamic Model</translation>
    </message>
    <message>
        <source>Muda Intervalo de Tempo entre Dados</source>
        <translation>Change Time Interval between Data</translation>
    </message>
    <message>
        <source>Muda a escala da malha</source>
        <translation>Change the mesh scale</translation>
    </message>
    <message>
        <source>Nome do arquivo de vento a 10m na Água</source>
        <translation>Name of the file of wind at 10 m over water</translation>
    </message>
    <message>
        <source>Norte</source>
        <translation>North</translation>
    </message>
    <message>
        <source>O arquivo %s já existe. Deseja sobrescreve-lo?</source>
        <translation>The file %s already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>O arquivo não contém dados de vento.</source>
        <translation>The file holds no wind data.</translation>
    </message>
    <message>
        <source>O intervalo de tempo dos dados de saida deve ser preechido com um valor maior que 0</source>
        <translation>The time interval of the output data must be filled with a value greater than 0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Para mudar a escala desta malha, serão removidos todos os resultados dos modelos associados ela. Confirma?</source>
        <translation>To change the scale of this mesh, all results of the models associated with it will be removed. Confirm?</translation>
    </message>
    <message>
        <source>Para transladar esta malha, serão removidos todos os resultados dos modelos associados ela. Confirma?</source>
        <translation>To translate this mesh, all results of the models associated with it will be removed. Confirm?</translation>
    </message>
    <message>
        <source>Primeira Linha contém títulos</source>
        <translation>First Line holds titles</translation>
    </message>
    <message>
        <source>Quadrática</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Quadrática Limitada</source>
        <translation>Limited Quadratic</translation>
    </message>
    <message>
        <source>Radiano</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sul</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Terra</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Tipo do Vento</source>
        <translation>Wind Type</translation>
    </message>
    <message>
        <source>Transforma o vento para 10m de altitude</source>
        <translation>Transforms the wind to 10 m height</translation>
    </message>
    <message>
        <source>Translada a Malha</source>
        <translation>Translate the Mesh</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>U e V</source>
        <translation>U and V</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Vento Dominante %s. Vento Reinante %s.</source>
        <translation>Dominant Wind %s. Prevailing Wind %s.</translation>
    </message>
    <message>
        <source>Zona UTM</source>
        <translation>UTM Zone</translation>
    </message>
    <message>
        <source>Água</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Ângulo X</source>
        <translation>X Angle</translation>
    </message>
    <message>
        <source>O arquivo será copiado para o diretório do projeto. </source>
        <translation>The file will be copied to the project folder. </translation>
    </message>
    <message>
        <source>Já existe um arquivo com este nome no diretório do projeto. Deseja remove-lo?</source>
        <translation>A file with this name already exists in the project folder. Do you want to remove it?</translation>
    </message>
    <message>
        <source>O arquivo não foi copiado, foi utilizado o arquivo que já existia no projeto.</source>
        <translation>The file was not copied; the file already in the project was used.</translation>
    </message>
    <message>
        <source>Não foi possível copiar o arquivo para o diretório do projeto.</source>
        <translation>The file could not be copied to the project folder.</translation>
    </message>
    <message>
        <source>Seleciona o nó</source>
        <translation>Selects the node</translation>
    </message>
    <message>
        <source>Desseleciona o nó</source>
        <translation>Deselects the node</translation>
    </message>
    <message>
        <source>Nó</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Selecione primeiro um nó</source>
        <translation>Select a node first</translation>
    </message>
    <message>
        <source>Este nó já foi selecionado</source>
        <translation>This node has already been selected</translation>
    </message>
    <message>
        <source>Repetições:</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>Nós Selecionados</source>
        <translation>Selected Nodes</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Pondera pelas coordenadas da malha</source>
        <translation>Weights by the mesh coordinates</translation>
    </message>
    <message>
        <source>Preserva valores em fronteira de terra</source>
        <translation>Preserves values on land boundary</translation>
    </message>
    <message>
        <source>Preserva valores em Nós Selecionados</source>
        <translation>Preserves values at Selected Nodes</translation>
    </message>
    <message>
        <source>Define Valores Limitantes</source>
        <translation>Defines Limiting Values</translation>
    </message>
    <message>
        <source>Preserva valores em fronteira aberta</source>
        <translation>Preserves values on open boundary</translation>
    </message>
    <message>
        <source>Geometria da Grade</source>
        <translation>Grid Geometry</translation>
    </message>
    <message>
        <source>Escala de Cores</source>
        <translation>Colour Scale</translation>
    </message>
    <message>
        <source>Padrão de isolinhas prescrito</source>
        <translation>Prescribed contour pattern</translation>
    </message>
    <message>
        <source>Procura o arquivo</source>
        <translation>Browses for the file</translation>
    </message>
    <message>
        <source>Usa os limites da malha</source>
        <translation>Uses the mesh limits</translation>
    </message>
    <message>
        <source>Modo de Subdivisões</source>
        <translation>Subdivision Mode</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Gaussiana</source>
        <translation>Gaussian</translation>
    </message>
    <message>
        <source>Formato Numérico</source>
        <translation>Number Format</translation>
    </message>
    <message>
        <source>Exponencial</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Compacto</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>X na tela (cm)</source>
        <translation>X on screen (cm)</translation>
    </message>
    <message>
        <source>Y na tela (cm)</source>
        <translation>Y on screen (cm)</translation>
    </message>
    <message>
        <source>Largura (cm)</source>
        <translation>Width (cm)</translation>
    </message>
    <message>
        <source>Altura (cm)</source>
        <translation>Height (cm)</translation>
    </message>
    <message>
        <source>Direção X</source>
        <translation>X Direction</translation>
    </message>
    <message>
        <source>Direção Y</source>
        <translation>Y Direction</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Espaçamento</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Subdivisões</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Método de Interpolação:</source>
        <translation>Interpolation Method:</translation>
    </message>
    <message>
        <source>Nome do Arquivo (*.lvl)</source>
        <translation>File Name (*.lvl)</translation>
    </message>
    <message>
        <source>Dígitos Decimais</source>
        <translation>Decimal Digits</translation>
    </message>
    <message>
        <source>Dígitos Signif.</source>
        <translation>Signif. Digits</translation>
    </message>
    <message>
        <source>Traça linhas internas em elementos quadráticos</source>
        <translation>Draws internal lines in quadratic elements</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Quadriláteros e triangulos lineares</source>
        <translation>Linear quadrilaterals and triangles</translation>
    </message>
    <message>
        <source>Triangulariza todos os elementos quadráticos</source>
        <translation>Triangulates every quadratic element</translation>
    </message>
    <message>
        <source>Numeração </source>
        <translation>Numbering </translation>
    </message>
    <message>
        <source>Batimetria (h = -Z do fundo)</source>
        <translation>Bathymetry (h = -bottom Z)</translation>
    </message>
    <message>
        <source>Rugosidade</source>
        <translation>Roughness</translation>
    </message>
    <message>
        <source>Nós</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Elementos</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Fator de redução</source>
        <translation>Reduction factor</translation>
    </message>
    <message>
        <source>Arquivo com a numeração dos elementos</source>
        <translation>File with the element numbering</translation>
    </message>
    <message>
        <source>Arquivo com a numeração das propriedades</source>
        <translation>File with the property numbering</translation>
    </message>
    <message>
        <source>Tam. Fonte</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Kriging</source>
        <translation>Kriging</translation>
    </message>
    <message>
        <source>Vizinho mais Próximo</source>
        <translation>Nearest Neighbour</translation>
    </message>
    <message>
        <source>Triangulação Linear</source>
        <translation>Linear Triangulation</translation>
    </message>
    <message>
        <source>Distância Inversa Quadrática</source>
        <translation>Inverse Distance Squared</translation>
    </message>
    <message>
        <source>Vizinho Natural</source>
        <translation>Natural Neighbour</translation>
    </message>
    <message>
        <source>Curvatura Mínima</source>
        <translation>Minimum Curvature</translation>
    </message>
    <message>
        <source>Média Movel</source>
        <translation>Moving Average</translation>
    </message>
    <message>
        <source>Arquivos do Google Earth</source>
        <translation>Google Earth Files</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico %1 não foi encontrado.</source>
        <translation>Hydrodynamic model %1 was not found.</translation>
    </message>
    <message>
        <source>Esta versão não executa o %1 acoplado ao modelo hidrodinâmico.</source>
        <translation>This version does not run the %1 coupled to the hydrodynamic model.</translation>
    </message>
    <message>
        <source>O nó %1 pertence a mais de 9 elementos. Verifique a malha.</source>
        <translation>Node %1 belongs to more than 9 elements. Check the mesh.</translation>
    </message>
    <message>
        <source>O nó %1 tem mais de 37 nós vizinhos. Verifique a malha.</source>
        <translation>Node %1 has more than 37 neighbouring nodes. Check the mesh.</translation>
    </message>
    <message>
        <source>Erro %1 no pré-processamento da malha.</source>
        <translation>Error %1 in the mesh pre-processing.</translation>
    </message>
    <message>
        <source>O arquivo %1 não contém ELEVACAO, U e V.</source>
        <translation>File %1 does not hold ELEVACAO, U and V.</translation>
    </message>
    <message>
        <source>O intervalo de tempo da curva de maré deve ser maior que 0.</source>
        <translation>The time interval of the tide curve must be greater than 0.</translation>
    </message>
    <message>
        <source>O nó %1 não é um nó de fronteira aberta.</source>
        <translation>Node %1 is not an open-boundary node.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %1.</source>
        <translation>Could not create file %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write file %1.</translation>
    </message>
    <message>
        <source>O nó %1 da fronteira aberta não pertence à malha.</source>
        <translation>Open-boundary node %1 does not belong to the mesh.</translation>
    </message>
    <message>
        <source>A malha %1 não tem elementos. Verifique a malha.</source>
        <translation>Mesh %1 has no elements. Check the mesh.</translation>
    </message>
    <message>
        <source>A estação &apos;%1&apos; está no nó %2, que não pertence à malha.</source>
        <translation>Station &apos;%1&apos; is at node %2, which does not belong to the mesh.</translation>
    </message>
    <message>
        <source>A estação &apos;%1&apos; está no elemento %2, que não pertence à malha.</source>
        <translation>Station &apos;%1&apos; is in element %2, which does not belong to the mesh.</translation>
    </message>
    <message>
        <source>O(s) nó(s) %1 da fronteira de terra não pertence(m) à malha.</source>
        <translation>Land-boundary node(s) %1 do not belong to the mesh.</translation>
    </message>
    <message>
        <source>O(s) nó(s) %1 da fronteira aberta não pertence(m) à malha.</source>
        <translation>Open-boundary node(s) %1 do not belong to the mesh.</translation>
    </message>
    <message>
        <source>- Erro no posicionamento da estação &apos;%1&apos; - Tente removê-la e inserí-la novamente.</source>
        <translation>- Error placing station &apos;%1&apos; - Try removing it and inserting it again.</translation>
    </message>
    <message>
        <source>Profundidade negativa no meio poroso. Caso %1.</source>
        <translation>Negative depth in the porous layer. Case %1.</translation>
    </message>
    <message>
        <source>Não tem espaço suficiente para o solver iterativo.</source>
        <translation>Not enough space for the iterative solver.</translation>
    </message>
    <message>
        <source>Erro no pré-condicionador.</source>
        <translation>Preconditioner error.</translation>
    </message>
    <message>
        <source>Não é possível fazer ao mesmo tempo o precondicionamento direito e esquerdo.</source>
        <translation>Right and left preconditioning cannot be done at the same time.</translation>
    </message>
    <message>
        <source>Executando %1</source>
        <translation>Running %1</translation>
    </message>
    <message>
        <source>A malha 1D %1 não existe.</source>
        <translation>The 1D mesh %1 does not exist.</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico 1D %1 não existe.</source>
        <translation>The 1D hydrodynamic model %1 does not exist.</translation>
    </message>
    <message>
        <source>Verifique a conectividade das seções da malha.</source>
        <translation>Check the connectivity of the mesh sections.</translation>
    </message>
    <message>
        <source>Verifique a condição inicial. A seção %1 não tem valores.</source>
        <translation>Check the initial condition. Section %1 has no values.</translation>
    </message>
    <message>
        <source>Não existem valores suficientes na fronteira aberta. Seção: %1.</source>
        <translation>There are not enough values at the open boundary. Section: %1.</translation>
    </message>
    <message>
        <source>Não existem valores suficientes na fronteira de montante. Seção: %1.</source>
        <translation>There are not enough values at the upstream boundary. Section: %1.</translation>
    </message>
    <message>
        <source>Não existem valores suficientes na fronteira lateral. Seção: %1.</source>
        <translation>There are not enough values at the lateral boundary. Section: %1.</translation>
    </message>
    <message>
        <source>A série da seção %1 não tem o passo %2.</source>
        <translation>The series of section %1 has no step %2.</translation>
    </message>
    <message>
        <source>Acoplamento 1D inválido: posição %1 da fronteira aberta, nó %2.</source>
        <translation>Invalid 1D coupling: open-boundary position %1, node %2.</translation>
    </message>
    <message>
        <source>O motor Pradun está em uso por outra execução.</source>
        <translation>The Pradun engine is in use by another run.</translation>
    </message>
    <message>
        <source>O motor Pradun terminou o passo com o estado %1.</source>
        <translation>The Pradun engine ended the step with status %1.</translation>
    </message>
    <message>
        <source>Verifique a vazão lateral. A seção %1 não tem comprimento.</source>
        <translation>Check the lateral inflow. Section %1 has no length.</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem uma linha por seção da malha.</source>
        <translation>The file %1 does not have one row per mesh section.</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um resultado 1D.</source>
        <translation>The file %1 is not a 1D result.</translation>
    </message>
    <message>
        <source>     Área da Malha</source>
        <translation>     Mesh area</translation>
    </message>
    <message>
        <source>  Volume de Água</source>
        <translation>  Water volume</translation>
    </message>
    <message>
        <source>&amp;Exportar...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Importar...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>***  O arquivo não foi encontrado ***</source>
        <translation>***  File not found ***</translation>
    </message>
    <message>
        <source>A Latitude positiva corresponde a uma malha localizada no hemisfério norte. Deseja altera-la? Ao selecionar NÃO será confirmado hemisfério norte.</source>
        <translation>A positive latitude places the mesh in the northern hemisphere. Do you want to change it? Choosing NO confirms the northern hemisphere.</translation>
    </message>
    <message>
        <source>A Longitude positiva corresponde a uma malha localizada no oriente. Deseja altera-la? Ao selecionar NÃO será confirmado oriente.</source>
        <translation>A positive longitude places the mesh in the east. Do you want to change it? Choosing NO confirms the east.</translation>
    </message>
    <message>
        <source>A geometria desta malha será substituída. Deseja continuar?</source>
        <translation>The geometry of this mesh will be replaced. Do you want to continue?</translation>
    </message>
    <message>
        <source>A massa específica da água é maior que 1027. Confirma?</source>
        <translation>The water density is above 1027. Confirm?</translation>
    </message>
    <message>
        <source>A massa específica da água é menor que 995. Confirma?</source>
        <translation>The water density is below 995. Confirm?</translation>
    </message>
    <message>
        <source>Antes</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Arquivo Datanod (*.inp)</source>
        <translation>Datanod file (*.inp)</translation>
    </message>
    <message>
        <source>Arquivo de grade Surfer inválido: %1.</source>
        <translation>Invalid Surfer grid file: %1.</translation>
    </message>
    <message>
        <source>Arquivo exportado pelo Argus (*.exp)</source>
        <translation>File exported by Argus (*.exp)</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Banda Máxima:</source>
        <translation>Maximum band:</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Contorno</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Contorno Aberto</source>
        <translation>Open boundary</translation>
    </message>
    <message>
        <source>Contorno Terra</source>
        <translation>Land boundary</translation>
    </message>
    <message>
        <source>Converte TRI para QUAD</source>
        <translation>Convert TRI to QUAD</translation>
    </message>
    <message>
        <source>Curva de Maré </source>
        <translation>Tide curve </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Domínio Discretizado:</source>
        <translation>Discretised domain:</translation>
    </message>
    <message>
        <source>Elemento mal condicionado. Jacobiano &lt;= 1.0e-8 no elemento %1, nó %2.</source>
        <translation>Ill-conditioned element. Jacobian &lt;= 1.0e-8 at element %1, node %2.</translation>
    </message>
    <message>
        <source>Elementos Totais:</source>
        <translation>Total elements:</translation>
    </message>
    <message>
        <source>Elevação</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Erro na conectividade da malha.</source>
        <translation>Error in the mesh connectivity.</translation>
    </message>
    <message>
        <source>Erro na malha</source>
        <translation>Error in the mesh</translation>
    </message>
    <message>
        <source>Exportação</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Forneça o nome do arquivo de exportação.</source>
        <translation>Give the name of the export file.</translation>
    </message>
    <message>
        <source>Geográficas em grau decimal (Long, Lat)</source>
        <translation>Geographic in decimal degrees (Long, Lat)</translation>
    </message>
    <message>
        <source>Georeferenciamento</source>
        <translation>Georeferencing</translation>
    </message>
    <message>
        <source>Gravidade &amp;&amp; Massa Específica</source>
        <translation>Gravity &amp;&amp; Density</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Imports</translation>
    </message>
    <message>
        <source>Importação</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importação da Malha</source>
        <translation>Mesh import</translation>
    </message>
    <message>
        <source>Internos</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Jacobiano &lt;= 0 no elemento %1, nó %2.</source>
        <translation>Jacobian &lt;= 0 at element %1, node %2.</translation>
    </message>
    <message>
        <source>MD - Malhas &amp; Domínios de Modelagem</source>
        <translation>MD - Meshes &amp; Modelling Domains</translation>
    </message>
    <message>
        <source>Maré Meteorológica</source>
        <translation>Storm surge</translation>
    </message>
    <message>
        <source>Métricas locais, UTM ou similar</source>
        <translation>Local metric, UTM or similar</translation>
    </message>
    <message>
        <source>Nome do Segmento</source>
        <translation>Segment name</translation>
    </message>
    <message>
        <source>Não foi possível conectar com o Grapher. Verifique se esta instalado.</source>
        <translation>Could not connect to Grapher. Check that it is installed.</translation>
    </message>
    <message>
        <source>Não é possível remover a malha pois existem modelos associados a ela.</source>
        <translation>The mesh cannot be removed because models use it.</translation>
    </message>
    <message>
        <source>Nó %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>Nós Totais:</source>
        <translation>Total nodes:</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Número de nó inválido %1. Verifique linha %2.</source>
        <translation>Invalid node number %1. Check line %2.</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe. Deseja sobrescreve-lo?</source>
        <translation>The file %1 already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>O nivel da água médio deve estar errado!</source>
        <translation>The mean water level must be wrong!</translation>
    </message>
    <message>
        <source>O nome da malha é de preenchimento obrigatório.</source>
        <translation>The mesh name is required.</translation>
    </message>
    <message>
        <source>O período da maré meteorológica deve ser maior que 0.</source>
        <translation>The storm-surge period must be greater than 0.</translation>
    </message>
    <message>
        <source>O valor %1 está fora do intervalo de %2 a %3.</source>
        <translation>The value %1 is outside the range %2 to %3.</translation>
    </message>
    <message>
        <source>Os modelos associados a esta malha serão removidos. Deseja Continuar?</source>
        <translation>The models of this mesh will be removed. Do you want to continue?</translation>
    </message>
    <message>
        <source>Modelos: %1.</source>
        <translation>Models: %1.</translation>
    </message>
    <message>
        <source>Para editar esta malha, serão removidos todos os resultados dos modelos associados a ela. Confirma?</source>
        <translation>To edit this mesh, all results of its models will be removed. Confirm?</translation>
    </message>
    <message>
        <source>Para importar uma nova malha, serão removidos os modelos, e seus resultados, que estão associados. Confirma?</source>
        <translation>To import a new mesh, its models and their results will be removed. Confirm?</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Procura arquivo com a malha a ser exportado</source>
        <translation>Looks for the file the mesh is exported to</translation>
    </message>
    <message>
        <source>Procura arquivo com a malha a ser importada</source>
        <translation>Looks for the file with the mesh to import</translation>
    </message>
    <message>
        <source>Prof. Média</source>
        <translation>Mean depth</translation>
    </message>
    <message>
        <source>Quadrangulares</source>
        <translation>Quadrilaterals</translation>
    </message>
    <message>
        <source>RN (datum vertical) &amp;&amp; Coordenadas</source>
        <translation>Vertical datum &amp;&amp; Coordinates</translation>
    </message>
    <message>
        <source>Recalcula</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Recomenda-se fazer uma checagem nos valores fornecidos para latitude e longitude. Deseja altera-las?</source>
        <translation>Checking the latitude and longitude given is advised. Do you want to change them?</translation>
    </message>
    <message>
        <source>Resumo dos dados da malha</source>
        <translation>Mesh data summary</translation>
    </message>
    <message>
        <source>Sua batimetria indica que há pontos pelo menos 20 metros acima da Referência de Nível  adotada, isto é, existem valores h &lt;- 20m. Provavelmente o nível de água ficará acima de tais pontos, ou acima da cota +20m. Recomenda-se usar uma referência de nível local, para evitar razão &gt; 10 entre magnitudes de variáveis de nível de água e velocidades. Ao usar RN local, lembre de redefinir os valores de batimetria e de nível médio.</source>
        <translation>Your bathymetry has points at least 20 metres above the datum in use, that is, values h &lt; -20 m. The water level will probably stay above such points, or above +20 m. A local datum is advised, to avoid a ratio above 10 between the magnitudes of water levels and velocities. With a local datum, remember to redefine the bathymetry and the mean level.</translation>
    </message>
    <message>
        <source>Surfer...</source>
        <translation>Surfer...</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Terra/Aberto</source>
        <translation>Land/Open</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Triangulares</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Visualizar...</source>
        <translation>View...</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>h = - Z do fundo</source>
        <translation>h = - Z of the bottom</translation>
    </message>
    <message>
        <source>Área do elemento %1 esta negativa.</source>
        <translation>The area of element %1 is negative.</translation>
    </message>
    <message>
        <source>Área no NA Médio</source>
        <translation>Area at mean level</translation>
    </message>
    <message>
        <source>&amp;Constantes Harmônicas</source>
        <translation>&amp;Harmonic Constants</translation>
    </message>
    <message>
        <source>&amp;Elementos</source>
        <translation>&amp;Elements</translation>
    </message>
    <message>
        <source>&amp;Fronteiras</source>
        <translation>&amp;Boundaries</translation>
    </message>
    <message>
        <source>&amp;Informações Gerais</source>
        <translation>&amp;General Information</translation>
    </message>
    <message>
        <source>&amp;Nós</source>
        <translation>&amp;Nodes</translation>
    </message>
    <message>
        <source>&amp;Observações</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Altitude (m)</translation>
    </message>
    <message>
        <source>Amplitude (m)</source>
        <translation>Amplitude (m)</translation>
    </message>
    <message>
        <source>Ar (kg/m³)</source>
        <translation>Air (kg/m³)</translation>
    </message>
    <message>
        <source>Arquivo Surfer do Mapa Base</source>
        <translation>Surfer file of the base map</translation>
    </message>
    <message>
        <source>Convertendo arquivo importado. Aguarde...</source>
        <translation>Converting the imported file. Please wait...</translation>
    </message>
    <message>
        <source>Criando fronteira. Aguarde...</source>
        <translation>Creating the boundary. Please wait...</translation>
    </message>
    <message>
        <source>Exportando a malha. Aguarde...</source>
        <translation>Exporting the mesh. Please wait...</translation>
    </message>
    <message>
        <source>Fase (grau)</source>
        <translation>Phase (degree)</translation>
    </message>
    <message>
        <source>Fase (rad)</source>
        <translation>Phase (rad)</translation>
    </message>
    <message>
        <source>Fator de amplificação</source>
        <translation>Amplification factor</translation>
    </message>
    <message>
        <source>Gravidade (m/s²)</source>
        <translation>Gravity (m/s²)</translation>
    </message>
    <message>
        <source>Gravidade sugerida</source>
        <translation>Suggested gravity</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Lendo o arquivo com a malha. Aguarde...</source>
        <translation>Reading the mesh file. Please wait...</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nível de água médio (m)</source>
        <translation>Mean water level (m)</translation>
    </message>
    <message>
        <source>Otimizando a malha. Aguarde...</source>
        <translation>Optimising the mesh. Please wait...</translation>
    </message>
    <message>
        <source>Período (s)</source>
        <translation>Period (s)</translation>
    </message>
    <message>
        <source>RNM – RNO (m)</source>
        <translation>RNM – RNO (m)</translation>
    </message>
    <message>
        <source>Água (kg/m³)</source>
        <translation>Water (kg/m³)</translation>
    </message>
    <message>
        <source>Ângulo Norte-X (grau)</source>
        <translation>North-X angle (degree)</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>n % ...</source>
        <translation>n % ...</translation>
    </message>
    <message>
        <source>Não foi encontrado nenhum resultado do modelo na pasta %s.</source>
        <translation>No result of the model was found in the folder %s.</translation>
    </message>
    <message>
        <source>Reconstitui Estações Temporais</source>
        <translation>Rebuild Station Series</translation>
    </message>
    <message>
        <source>Tipo do Modelo</source>
        <translation>Model Type</translation>
    </message>
    <message>
        <source>Hidrodinâmico (2D)</source>
        <translation>Hydrodynamic (2D)</translation>
    </message>
    <message>
        <source>Qualidade de Água</source>
        <translation>Water Quality</translation>
    </message>
    <message>
        <source>Transporte Euleriano</source>
        <translation>Eulerian Transport</translation>
    </message>
    <message>
        <source>Sedimentos Coesivos</source>
        <translation>Cohesive Sediments</translation>
    </message>
    <message>
        <source>Sedimentos Não Coesivos</source>
        <translation>Non-cohesive Sediments</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Estações</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Intervalo a ser reconstituido</source>
        <translation>Interval to rebuild</translation>
    </message>
    <message>
        <source>Tempo Inicial</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Tempo Final</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Reconstituir</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Selecione um modelo.</source>
        <translation>Select a model.</translation>
    </message>
    <message>
        <source>Selecione uma estação.</source>
        <translation>Select a station.</translation>
    </message>
    <message>
        <source>O tempo inícial é de preenchimento obrigatório.</source>
        <translation>The start time is required.</translation>
    </message>
    <message>
        <source>O tempo final é de preenchimento obrigatório.</source>
        <translation>The end time is required.</translation>
    </message>
    <message>
        <source>Fim da reconstituição.</source>
        <translation>Rebuild finished.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %s.</source>
        <translation>The file %s could not be opened.</translation>
    </message>
    <message>
        <source>Importa Arquivo com Valores a serem Filtrados</source>
        <translation>Import File with Values to Filter</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Considera 1° linha do arquivo como comentário</source>
        <translation>Take the 1st line of the file as a comment</translation>
    </message>
    <message>
        <source>Coluna a ser filtrada:</source>
        <translation>Column to filter:</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Defina o nome do arquivo a ser importado.</source>
        <translation>Give the name of the file to import.</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Filtragem</source>
        <translation>Filtering</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Filtrado</source>
        <translation>Filtered Value</translation>
    </message>
    <message>
        <source>Importar Valor Anterior</source>
        <translation>Import Previous Value</translation>
    </message>
    <message>
        <source>Aplicar Filtro</source>
        <translation>Apply Filter</translation>
    </message>
    <message>
        <source>Salvar Valor Filtrado</source>
        <translation>Save Filtered Value</translation>
    </message>
    <message>
        <source>Não existem linhas suficientes no arquivo para todos o nós.</source>
        <translation>The file has not enough lines for all the nodes.</translation>
    </message>
    <message>
        <source>A linha não existe.</source>
        <translation>The line does not exist.</translation>
    </message>
    <message>
        <source>Especifique os nós a serem preservados.</source>
        <translation>Give the nodes to keep.</translation>
    </message>
    <message>
        <source>O valor máximo deve ser maior que o valor mínimo.</source>
        <translation>The maximum value must be greater than the minimum value.</translation>
    </message>
    <message>
        <source>O carregador de malhas não está disponível nesta versão.</source>
        <translation>The mesh loader is not available in this version.</translation>
    </message>
    <message>
        <source>A malha carregada não tem o número de nós da lista.</source>
        <translation>The loaded mesh does not have the node count of the list.</translation>
    </message>
    <message>
        <source>Falha do filtro (código %d).</source>
        <translation>Filter failure (code %d).</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %s.</source>
        <translation>The file %s could not be written.</translation>
    </message>
    <message>
        <source>Importe antes os valores da malha selecionada, com uma linha para cada nó.</source>
        <translation>First import the values of the selected mesh, one line per node.</translation>
    </message>
    <message>
        <source>A coluna %d não existe no arquivo importado.</source>
        <translation>Column %d does not exist in the imported file.</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Animation Speed</translation>
    </message>
    <message>
        <source>O número do nó inicial é de preenchimento obrigatório.</source>
        <translation>The start node number is required.</translation>
    </message>
    <message>
        <source>O número do nó final é de preenchimento obrigatório.</source>
        <translation>The end node number is required.</translation>
    </message>
    <message>
        <source>O nó inicial não pertence ao contorno externo.</source>
        <translation>The start node does not belong to the external contour.</translation>
    </message>
    <message>
        <source>O nó final não pertence ao contorno externo.</source>
        <translation>The end node does not belong to the external contour.</translation>
    </message>
    <message>
        <source>O nó inicial deve ser um vértice da malha.</source>
        <translation>The start node must be a vertex of the mesh.</translation>
    </message>
    <message>
        <source>O nó final deve ser um vértice da malha.</source>
        <translation>The end node must be a vertex of the mesh.</translation>
    </message>
    <message>
        <source>O nó anterior e o nó posterior ao nó escolhido deve ser do tipo água.</source>
        <translation>The nodes before and after the chosen node must be water nodes.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Insere</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Aberta...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Terra...</source>
        <translation>Land...</translation>
    </message>
    <message>
        <source>Busca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Terra </source>
        <translation>Land </translation>
    </message>
    <message>
        <source>Aberta </source>
        <translation>Open </translation>
    </message>
    <message>
        <source>Bacia Ext.</source>
        <translation>Outer basin</translation>
    </message>
    <message>
        <source>Bacia Externa</source>
        <translation>Outer basin</translation>
    </message>
    <message>
        <source>Converte a fronteira</source>
        <translation>Convert the boundary</translation>
    </message>
    <message>
        <source>Nó Inicial</source>
        <translation>Start node</translation>
    </message>
    <message>
        <source>Nó Final</source>
        <translation>End node</translation>
    </message>
    <message>
        <source>Pertence a bacia externa</source>
        <translation>Belongs to the outer basin</translation>
    </message>
    <message>
        <source>Este contorno não pode ser removido, pois faz parte da malha.</source>
        <translation>This contour cannot be removed: it is part of the mesh.</translation>
    </message>
    <message>
        <source>Confirma a remoção do contorno selecionado?</source>
        <translation>Remove the selected contour?</translation>
    </message>
    <message>
        <source>O número do nó de ve ser maior que 0.</source>
        <translation>The node number must be greater than 0.</translation>
    </message>
    <message>
        <source>O número dado é maior que o número de nós existentes na malha.</source>
        <translation>The number given is greater than the number of nodes of the mesh.</translation>
    </message>
    <message>
        <source>Este nó já faz parte de um contorno.</source>
        <translation>This node already belongs to a contour.</translation>
    </message>
    <message>
        <source>Este nó faz parte do contorno externo da malha.</source>
        <translation>This node belongs to the external contour of the mesh.</translation>
    </message>
    <message>
        <source>Este nó faz parte de uma ilha da malha.</source>
        <translation>This node belongs to an island of the mesh.</translation>
    </message>
    <message>
        <source>Confirma a remoção do nó da fronteira de terra?</source>
        <translation>Remove the node from the land boundary?</translation>
    </message>
    <message>
        <source>O nó especificado não faz parte da fronteira de terra.</source>
        <translation>The node given is not on the land boundary.</translation>
    </message>
    <message>
        <source>O nó especificado não faz parte da fronteira aberta.</source>
        <translation>The node given is not on the open boundary.</translation>
    </message>
    <message>
        <source>O nó especificado não pertence ao contorno.</source>
        <translation>The node given does not belong to the contour.</translation>
    </message>
    <message>
        <source>Para alterar a lista de nós em um segmento de fronteira desta malha, serão removidos os resultados e os modelos previamente vinculados a esta malha. Confirma? Caso queira manter, clique NÃO no confirma, vá em ferramentas e copie a malha, e altere a cópia da malha.</source>
        <translation>To change the node list of a boundary segment of this mesh, the results and the models linked to this mesh will be removed. Confirm? To keep them, answer NO, copy the mesh under Tools and change the copy.</translation>
    </message>
    <message>
        <source>As coordenadas da malha estão fora do intervalo admissível de longitudes (-180 a 180) e latitudes (-90 a 90).</source>
        <translation>The mesh coordinates lie outside the admissible range of longitudes (-180 to 180) and latitudes (-90 to 90).</translation>
    </message>
    <message>
        <source>O(s) elemento(s) %1 possui(em) ângulo(s) interno(s) &gt; 160° ou &lt;200°.</source>
        <translation>Element(s) %1 have inner angle(s) &gt; 160° or &lt; 20°.</translation>
    </message>
    <message>
        <source>Nó(s) protuberante(s) na fronteira de terra. Verifique o(s) nó(s) %1,</source>
        <translation>Protruding node(s) on the land boundary. Check node(s) %1,</translation>
    </message>
    <message>
        <source>Verificar...</source>
        <translation>Verify...</translation>
    </message>
    <message>
        <source>Verifica a cotas e rugosidade</source>
        <translation>Checks depths and roughness</translation>
    </message>
    <message>
        <source>Dados de batimetria e rugosidade</source>
        <translation>Bathymetry and roughness data</translation>
    </message>
    <message>
        <source>Batimetria (h = -Z)</source>
        <translation>Bathymetry (h = -Z)</translation>
    </message>
    <message>
        <source>Amplitude de Rugosidade </source>
        <translation>Roughness amplitude </translation>
    </message>
    <message>
        <source>Mínima</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Máxima</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Faltando</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Fecha o diálogo</source>
        <translation>Closes the dialog</translation>
    </message>
    <message>
        <source>A condição de fronteira de %1 esta inconsistente.</source>
        <translation>The %1 boundary condition is inconsistent.</translation>
    </message>
    <message>
        <source>O modelo de transporte 1D %1 não existe.</source>
        <translation>The 1D transport model %1 does not exist.</translation>
    </message>
    <message>
        <source>O tipo de modelo 10 não pode ser usado em modelos 1D.</source>
        <translation>Model kind 10 cannot be used in 1D models.</translation>
    </message>
    <message>
        <source>Modelo de Transporte Euleriano 1D</source>
        <translation>1D Eulerian Transport Model</translation>
    </message>
    <message>
        <source>MQA 1D</source>
        <translation>WQM 1D</translation>
    </message>
    <message>
        <source>O valor máximo para %s %s é %g</source>
        <translation>The maximum value for %s %s is %g</translation>
    </message>
    <message>
        <source>O valor mínimo para %s %s é %g</source>
        <translation>The minimum value for %s %s is %g</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico é de preenchimento obrigatório.</source>
        <translation>The hydrodynamic model is required.</translation>
    </message>
    <message>
        <source>Não existem valores suficientes de radiação, temperatura do ar e umidade.</source>
        <translation>There are not enough values of radiation, air temperature and humidity.</translation>
    </message>
    <message>
        <source>O modelo acoplado não pode usar ciclo de velocidades, o ciclo será desativado. Continua?</source>
        <translation>A coupled model cannot use a velocity cycle; the cycle will be switched off. Continue?</translation>
    </message>
    <message>
        <source>O modelo não esta acoplado a nenhum modelo 2D, portanto não pode utilizar o tipo Acoplamento 2D para fronteira aberta.</source>
        <translation>The model is not coupled to any 2D model, so it cannot use the 2D coupling kind for the open boundary.</translation>
    </message>
    <message>
        <source>O modelo esta acoplado a um modelo 2D, portanto deve utilizar o tipo Acoplamento 2D para fronteira aberta.</source>
        <translation>The model is coupled to a 2D model, so it must use the 2D coupling kind for the open boundary.</translation>
    </message>
    <message>
        <source>Não foi especificado nenhum seção para a estação %1.</source>
        <translation>No section was given for station %1.</translation>
    </message>
    <message>
        <source>O instante final da simulação deve ser maior que 0.</source>
        <translation>The simulation end time must be greater than 0.</translation>
    </message>
    <message>
        <source>O passo de tempo da simulação deve ser maior que 0.</source>
        <translation>The simulation time step must be greater than 0.</translation>
    </message>
    <message>
        <source>O instante final da simulação deve ser superior ao instante inicial da simulação.</source>
        <translation>The simulation end time must be later than the simulation start time.</translation>
    </message>
    <message>
        <source>O instante final da simulação deve ser superior a soma do instante inicial com um passo de tempo.</source>
        <translation>The simulation end time must be later than the start time plus one time step.</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente.</source>
        <translation>The selected hydrodynamic model has not been checked yet or did not run correctly.</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico selecionado possui um passo de tempo inválido.</source>
        <translation>The selected hydrodynamic model has an invalid time step.</translation>
    </message>
    <message>
        <source>O instante inicial do ciclo deve ser maior ou igual ao instante inicial do campo de velocidades do modelo hidrodinâmico.</source>
        <translation>The cycle start must not be earlier than the start of the hydrodynamic model's velocity field.</translation>
    </message>
    <message>
        <source>O instante inicial do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial do campo de velocidades do modelo.</source>
        <translation>The cycle start must be a multiple of the time step from the start of the model's velocity field.</translation>
    </message>
    <message>
        <source>O instante inicial do ciclo deve ser menor ou igual ao o instante final do campo de velocidades do modelo hidrodinâmico.</source>
        <translation>The cycle start must not be later than the end of the hydrodynamic model's velocity field.</translation>
    </message>
    <message>
        <source>O instante final do ciclo deve ser menor ou igual ao o instante final do campo de velocidades do modelo hidrodinâmico.</source>
        <translation>The cycle end must not be later than the end of the hydrodynamic model's velocity field.</translation>
    </message>
    <message>
        <source>O instante final do ciclo deve ser maior que o instante inicial do ciclo.</source>
        <translation>The cycle end must be later than the cycle start.</translation>
    </message>
    <message>
        <source>O instante final do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial do campo de velocidades do modelo.</source>
        <translation>The cycle end must be a multiple of the time step from the start of the model's velocity field.</translation>
    </message>
    <message>
        <source>Para um ciclo são necessários no mínimo dois passos de tempo.</source>
        <translation>A cycle needs at least two time steps.</translation>
    </message>
    <message>
        <source>O instante final da simulação deve ser menor ou igual ao instante final do modelo hidrodinâmico.</source>
        <translation>The simulation end time must not be later than the end of the hydrodynamic model.</translation>
    </message>
    <message>
        <source>O instante inicial da simulação deve ser igual ou superior ao instante inicial do modelo hidrodinâmico.</source>
        <translation>The simulation start time must not be earlier than the start of the hydrodynamic model.</translation>
    </message>
    <message>
        <source>A Número de Pèclet é de preenchimento obrigatório.</source>
        <translation>The Péclet number is required.</translation>
    </message>
    <message>
        <source>O intervalo de tempo dos resultados espaciais deve ser preenchido com um valor maior que 0.</source>
        <translation>The interval of the spatial results must be filled with a value greater than 0.</translation>
    </message>
    <message>
        <source>O intervalo de tempo dos resultados temporais deve ser preenchido com um valor maior que 0. </source>
        <translation>The interval of the time-series results must be filled with a value greater than 0. </translation>
    </message>
    <message>
        <source>O intervalo de tempo dos resultados espaciais deve ser um múltiplo do passo de tempo do modelo.</source>
        <translation>The interval of the spatial results must be a multiple of the model's time step.</translation>
    </message>
    <message>
        <source>O intervalo de tempo dos resultados temporais deve ser um múltiplo do passo de tempo do modelo.</source>
        <translation>The interval of the time-series results must be a multiple of the model's time step.</translation>
    </message>
    <message>
        <source>Concentração mínima da interface dissipativa deve ser maior ou igual a 0.</source>
        <translation>The minimum concentration of the dissipative interface must be 0 or more.</translation>
    </message>
    <message>
        <source>Concentração máxima da interface dissipativa é de preenchimento obrigatório.</source>
        <translation>The maximum concentration of the dissipative interface is required.</translation>
    </message>
    <message>
        <source>Concentração máxima da interface dissipativa deve ser maior ou igual a 0.</source>
        <translation>The maximum concentration of the dissipative interface must be 0 or more.</translation>
    </message>
    <message>
        <source>Concentração máxima da interface dissipativa deve ser maior que a mínima.</source>
        <translation>The maximum concentration of the dissipative interface must be greater than the minimum.</translation>
    </message>
    <message>
        <source>Valor mínimo da interface dissipativa de %1 deve ser maior ou igual a 0.</source>
        <translation>The minimum value of the dissipative interface of %1 must be 0 or more.</translation>
    </message>
    <message>
        <source>Valor máximo da interface dissipativa de %1 é de preenchimento obrigatório.</source>
        <translation>The maximum value of the dissipative interface of %1 is required.</translation>
    </message>
    <message>
        <source>Valor máximo da interface dissipativa de %1 deve ser maior ou igual a 0.</source>
        <translation>The maximum value of the dissipative interface of %1 must be 0 or more.</translation>
    </message>
    <message>
        <source>Valor máximo da interface dissipativa de %1 deve ser maior que o mínimo.</source>
        <translation>The maximum value of the dissipative interface of %1 must be greater than the minimum.</translation>
    </message>
    <message>
        <source>Não existem valores suficientes%1 na condição de fronteira aberta.</source>
        <translation>There are not enough values%1 in the open boundary condition.</translation>
    </message>
    <message>
        <source>Não existem valores%1 suficientes na condição de fronteira de Montante.</source>
        <translation>There are not enough values%1 in the upstream boundary condition.</translation>
    </message>
    <message>
        <source>Não existem valores%1 suficientes na condição de fronteira Lateral.</source>
        <translation>There are not enough values%1 in the lateral boundary condition.</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Modelo de Qualidade de Água</source>
        <translation>Water Quality Model</translation>
    </message>
    <message>
        <source>Não foi encontrado o arquivo de resultados %1 necessário para obter as condições iniciais do %2.</source>
        <translation>The result file %1 needed for the initial conditions of the %2 was not found.</translation>
    </message>
    <message>
        <source>O motor Sorvel está em uso por outra execução.</source>
        <translation>The Sorvel engine is in use by another run.</translation>
    </message>
    <message>
        <source>Difusividade negativa no nó %1.</source>
        <translation>Negative diffusivity at node %1.</translation>
    </message>
    <message>
        <source> O solver iteragiu muitas vezes. </source>
        <translation> The solver iterated too many times. </translation>
    </message>
    <message>
        <source>GMRES entrando em colapso. Continua?</source>
        <translation>GMRES is breaking down. Continue?</translation>
    </message>
    <message>
        <source>Executando o %1</source>
        <translation>Running the %1</translation>
    </message>
    <message>
        <source>Erro na execução do %1: %2 </source>
        <translation>Error while running the %1: %2 </translation>
    </message>
    <message>
        <source>Montante</source>
        <translation>Upstream</translation>
    </message>
    <message>
        <source>Aberta</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Salinidade</source>
        <translation>Salinity</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Amônio</source>
        <translation>Ammonium</translation>
    </message>
    <message>
        <source>Nitrato</source>
        <translation>Nitrate</translation>
    </message>
    <message>
        <source>Zooplâncton</source>
        <translation>Zooplankton</translation>
    </message>
    <message>
        <source>Nitrogênio Orgânico</source>
        <translation>Organic Nitrogen</translation>
    </message>
    <message>
        <source>Fósforo Inorgânico</source>
        <translation>Inorganic Phosphorus</translation>
    </message>
    <message>
        <source>Fósforo Orgânico</source>
        <translation>Organic Phosphorus</translation>
    </message>
    <message>
        <source>DBO</source>
        <translation>BOD</translation>
    </message>
    <message>
        <source>OD</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>Clorofila</source>
        <translation>Chlorophyll</translation>
    </message>
    <message>
        <source>Carbono Orgânico Dissolvido</source>
        <translation>Dissolved Organic Carbon</translation>
    </message>
    <message>
        <source>coeficiente de mineralização do fósforo</source>
        <translation>phosphorus mineralisation coefficient</translation>
    </message>
    <message>
        <source>fração de fósforo orgânico dissolvida na coluna dágua</source>
        <translation>fraction of organic phosphorus dissolved in the water column</translation>
    </message>
    <message>
        <source>fração de morte e respiração de fitoplâncton reciclada para fósforo orgânico</source>
        <translation>fraction of phytoplankton death and respiration recycled to organic phosphorus</translation>
    </message>
    <message>
        <source>coeficiente de mineralização do nitrogênio orgânico</source>
        <translation>organic nitrogen mineralisation coefficient</translation>
    </message>
    <message>
        <source>coeficiente de nitrogênio orgânico dissolvido na coluna dágua</source>
        <translation>coefficient of organic nitrogen dissolved in the water column</translation>
    </message>
    <message>
        <source>fração de morte e respiração de fitoplâncton reciclada para nitrogênio orgânico</source>
        <translation>fraction of phytoplankton death and respiration recycled to organic nitrogen</translation>
    </message>
    <message>
        <source>fração de DBO dissolvida na coluna dágua</source>
        <translation>fraction of BOD dissolved in the water column</translation>
    </message>
    <message>
        <source>demanda de oxigênio no sedimento</source>
        <translation>sediment oxygen demand</translation>
    </message>
    <message>
        <source>fração de morte não predatória do zooplâncton</source>
        <translation>non-predatory death fraction of zooplankton</translation>
    </message>
    <message>
        <source>taxa de predação do fitoplâncton pelo zooplâncton</source>
        <translation>grazing rate of phytoplankton by zooplankton</translation>
    </message>
    <message>
        <source>taxa de crescimento do fitoplâncton</source>
        <translation>phytoplankton growth rate</translation>
    </message>
    <message>
        <source>nível ótimo de luz</source>
        <translation>optimum light level</translation>
    </message>
    <message>
        <source>constante de meia saturação para predação do zooplâncton sobre o fitoplâncton</source>
        <translation>half-saturation constant of zooplankton grazing on phytoplankton</translation>
    </message>
    <message>
        <source>eficiência de predação do zooplâncton sobre o fitoplâncton</source>
        <translation>grazing efficiency of zooplankton on phytoplankton</translation>
    </message>
    <message>
        <source>taxa de perdas do zooplâncton por predação</source>
        <translation>zooplankton loss rate by predation</translation>
    </message>
    <message>
        <source>taxa de perdas do fitoplâncton por respiração e excreção</source>
        <translation>phytoplankton loss rate by respiration and excretion</translation>
    </message>
    <message>
        <source>taxa de perdas do zooplâncton por respiração e excreção</source>
        <translation>zooplankton loss rate by respiration and excretion</translation>
    </message>
    <message>
        <source>razão carbono clorofila na biomassa de fitoplâncton</source>
        <translation>carbon to chlorophyll ratio in phytoplankton biomass</translation>
    </message>
    <message>
        <source>constante de meia saturação de nitrogênio</source>
        <translation>nitrogen half-saturation constant</translation>
    </message>
    <message>
        <source>constante de meia saturação de fósforo</source>
        <translation>phosphorus half-saturation constant</translation>
    </message>
    <message>
        <source>razão nitrogênio clorofila máxima</source>
        <translation>maximum nitrogen to chlorophyll ratio</translation>
    </message>
    <message>
        <source>razão nitrogênio clorofila mínima</source>
        <translation>minimum nitrogen to chlorophyll ratio</translation>
    </message>
    <message>
        <source>razão fósforo clorofila máxima</source>
        <translation>maximum phosphorus to chlorophyll ratio</translation>
    </message>
    <message>
        <source>razão fósforo clorofila mínima</source>
        <translation>minimum phosphorus to chlorophyll ratio</translation>
    </message>
    <message>
        <source>O Raio hidráulico do duto %s parece errado pois devia ser menor que %g. Continua?</source>
        <translation>The hydraulic radius of pipe %s looks wrong, since it should be smaller than %g. Continue?</translation>
    </message>
    <message>
        <source>O raio hidráulico será ajustado para %g.</source>
        <translation>The hydraulic radius will be set to %g.</translation>
    </message>
    <message>
        <source>A composição do grupo %s de absorção não foi definida.</source>
        <translation>The nodes of absorbing group %s have not been defined.</translation>
    </message>
    <message>
        <source>O intervalo de tempo entre valores de absorção do grupo %s é de preenchimento obrigatório.</source>
        <translation>The time interval between the absorption values of group %s is required.</translation>
    </message>
    <message>
        <source>Existe um ou mais grupos com  valores insuficentes para cobrir toda a simulação.</source>
        <translation>One or more groups have too few values to cover the whole simulation.</translation>
    </message>
    <message>
        <source>Existem coeficientes de nós que não foram preenchidos.</source>
        <translation>Some node coefficients have not been filled in.</translation>
    </message>
    <message>
        <source>Erro ocorrido na interpolação dos valores absorvidos do grupo %d.</source>
        <translation>Error while interpolating the absorbed values of group %d.</translation>
    </message>
    <message>
        <source>O nó %d, acoplado a uma seção de um modelo 1D, não pertence à fronteira de terra.</source>
        <translation>Node %d, coupled to a section of a 1D model, is not on the land boundary.</translation>
    </message>
    <message>
        <source>O nó %d, acoplado a uma seção de um modelo 1D, não tem vizinhos dos dois lados na fronteira de terra.</source>
        <translation>Node %d, coupled to a section of a 1D model, has no neighbours on both sides along the land boundary.</translation>
    </message>
    <message>
        <source>O nó %d, acoplado a uma seção de um modelo 1D, não é nó central de um lado de elemento.</source>
        <translation>Node %d, coupled to a section of a 1D model, is not the central node of an element side.</translation>
    </message>
    <message>
        <source>A constante de decaimento da região %1 não pode ser 0.</source>
        <translation>The decay constant of region %1 cannot be 0.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido.</source>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor real válido.</source>
        <translation>&apos;%1&apos; is not a valid floating point value.</translation>
    </message>
    <message>
        <source>O valor %1 não cabe em um número inteiro.</source>
        <translation>The value %1 does not fit an integer.</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>O modelo está sendo executado por outra instância do programa (computador %1, processo %2, desde %3).</source>
        <translation>The model is being run by another instance of the program (computer %1, process %2, since %3).</translation>
    </message>
    <message>
        <source>A execução não pode ser registrada na base de dados.</source>
        <translation>The run cannot be recorded in the database.</translation>
    </message>
    <message>
        <source>O arquivo %1 foi gravado com os pontos reduzidos até o erro.</source>
        <translation>The file %1 was written with the points reduced up to the error.</translation>
    </message>
    <message>
        <source>Nenhum arquivo foi gravado: as constantes de nenhum arquivo do atlas puderam ser lidas.</source>
        <translation>No file was written: the constants of no atlas file could be read.</translation>
    </message>
    <message>
        <source>O campo próximo formaria %1 fontes, mais que as 99999 possíveis. Aumente o intervalo de tempo do campo próximo.</source>
        <translation>The near field would form %1 sources, more than the 99999 possible. Increase the near-field time interval.</translation>
    </message>
    <message>
        <source>Executando %1 com áreas secas - filme superficial.</source>
        <translation>Running %1 with dry areas - surface film.</translation>
    </message>
    <message>
        <source>Executando %1 com áreas secas - meio poroso-rugoso.</source>
        <translation>Running %1 with dry areas - rough porous layer.</translation>
    </message>
    <message>
        <source>Executando %1 com áreas secas - meio poroso.</source>
        <translation>Running %1 with dry areas - porous layer.</translation>
    </message>
    <message>
        <source>Tempo: %1 - Nó seco em %2</source>
        <translation>Time: %1 - Dry node at %2</translation>
    </message>
    <message>
        <source>Neste modelo, a razão entre números de Courant Max/Med &gt; 8. Recomenda-se adotar no solver GMRES uma tolerância de convergência mais exigente, por exemplo, 1.0E-05. Continua?</source>
        <translation>In this model the ratio of Courant numbers Max/Mean is &gt; 8. A stricter convergence tolerance of the GMRES solver is recommended, for example 1.0E-05. Continue?</translation>
    </message>
    <message>
        <source>Com o passo de tempo escolhido, o número de Courant médio é maior que %1, é provável que o modelo fique mais estável e rápido se o Otimiza GMRES tiver nos Termos de Pré-Condicionamento: Padrão = Min[60, Max(20, 2×Courant Máximo)] e Mínimo = 3 × Courant Médio. Recomenda-se tentar outros valores, especialmente  para o valor Mínimo. Continua?</source>
        <translation>With the chosen time step the mean Courant number is above %1; the model will probably be more stable and faster if Optimise GMRES has as Preconditioning Terms: Default = Min[60, Max(20, 2×Maximum Courant)] and Minimum = 3 × Mean Courant. Trying other values is recommended, especially for the Minimum. Continue?</translation>
    </message>
    <message>
        <source>O modelo de sedimentos %1 não existe.</source>
        <translation>Sediment model %1 does not exist.</translation>
    </message>
    <message>
        <source>Não foram definidas condições de continuação para todos nós e/ou classes.</source>
        <translation>Continuation conditions were not defined for every node and/or class.</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante a gravação dos resultados de estação.</source>
        <translation>An error occurred while writing the station results.</translation>
    </message>
    <message>
        <source>O arquivo de resultados %1 não tem um valor por nó da malha do %2.</source>
        <translation>The result file %1 does not hold one value per mesh node of the %2.</translation>
    </message>
    <message>
        <source>O nó %1 da fronteira não possui valores de vazão sólida suficientes.</source>
        <translation>Boundary node %1 does not have enough solid discharge values.</translation>
    </message>
    <message>
        <source>Incosistência na base de dados - Nâo existem dados de fronteira.</source>
        <translation>Database inconsistency - there are no boundary data.</translation>
    </message>
    <message>
        <source>O(s) nó(s) %1 é(são) tipo 0 e possue(m) vazão entrando, sugere-se usar tipo 2. Continua como está?</source>
        <translation>Node(s) %1 are type 0 and have inflow; type 2 is suggested. Continue as it is?</translation>
    </message>
    <message>
        <source>O(f) nó(s) %1 é(são) tipo 1 e possue(m) vazão entrando, sugere-se usar tipo 3. Continua como está?</source>
        <translation>Node(s) %1 are type 1 and have inflow; type 3 is suggested. Continue as it is?</translation>
    </message>
    <message>
        <source>O nó %1 do limite de erosão não pertence à malha.</source>
        <translation>Node %1 of the erosion limit does not belong to the mesh.</translation>
    </message>
    <message>
        <source>O instante inicial da simulação deve ser maior que 0.</source>
        <translation>The initial time of the simulation must be greater than 0.</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico selecionado possui apenas resultados 2DH.</source>
        <translation>The selected hydrodynamic model has 2DH results only.</translation>
    </message>
    <message>
        <source>O nível do escoamento 3D é de preenchimento obrigatório, pois só foram definidos 2 níveis de resultado no modelo hidrodinâmico.</source>
        <translation>The level of the 3D flow must be filled in, as only 2 result levels were defined in the hydrodynamic model.</translation>
    </message>
    <message>
        <source>A profundidade do escoamento 3D é de preenchimento obrigatório, pois só foram definidos 2 profundidades de resultado no modelo hidrodinâmico.</source>
        <translation>The depth of the 3D flow must be filled in, as only 2 result depths were defined in the hydrodynamic model.</translation>
    </message>
    <message>
        <source>O tempo inicial do modelo deve ser o resultado da soma do tempo inicial do modelo hidrodinâmico a um múltiplo do intervalo de tempo dos resultados espaciais do modelo hidrodinâmico.</source>
        <translation>The initial time of the model must be the initial time of the hydrodynamic model plus a multiple of the hydrodynamic model&apos;s spatial result interval.</translation>
    </message>
    <message>
        <source>Escala K do coeficiente de calibração da fórmula de Van Rijn 2007 é maior que o valor máximo permitido (10.00).</source>
        <translation>The K scale of the calibration coefficient of the Van Rijn 2007 formula is greater than the maximum allowed (10.00).</translation>
    </message>
    <message>
        <source>Escala K do coeficiente de calibração da fórmula de Van Rijn 2007 é menor que o valor mínimo permitido (0.1).</source>
        <translation>The K scale of the calibration coefficient of the Van Rijn 2007 formula is less than the minimum allowed (0.1).</translation>
    </message>
    <message>
        <source>O Fator de Aceleração Morfológica deve ser &gt;= 1.0. Mantêm o valor &lt; 1.0  ? </source>
        <translation>The Morphological Acceleration Factor must be &gt;= 1.0. Keep the value &lt; 1.0  ? </translation>
    </message>
    <message>
        <source>O tempo final é maior que o último tempo de gravação do resultado espacial. Continua? </source>
        <translation>The final time is later than the last time a spatial result is written. Continue? </translation>
    </message>
    <message>
        <source>O peso de ponderação da interface dissipativa de %1 esta fora da faixa de &apos;&apos;valores usuais&apos; (%2 - %3). Continua?</source>
        <translation>The weight of the dissipative interface of %1 is outside the range of &apos;&apos;usual values&apos; (%2 - %3). Continue?</translation>
    </message>
    <message>
        <source>Não foi definido nenhum sedimento.</source>
        <translation>No sediment was defined.</translation>
    </message>
    <message>
        <source>O intervalo de tempo de valores%1 da fronteira de terra deve ser preenchida com um valor maior que 0.</source>
        <translation>The time interval of the values%1 of the land boundary must be filled with a value greater than 0.</translation>
    </message>
    <message>
        <source>Muitos nós não fazem parte de nenhuma região.</source>
        <translation>Many nodes belong to no region.</translation>
    </message>
    <message>
        <source>O(s) nó(s): %1 não fazem parte de nenhum região.</source>
        <translation>Node(s): %1 belong to no region.</translation>
    </message>
    <message>
        <source>O(s) nó(s): %1 está(ão) com limite de erosão negativo.</source>
        <translation>Node(s): %1 have a negative erosion limit.</translation>
    </message>
    <message>
        <source>Exite alguma região sem composição inicial.</source>
        <translation>There is a region without an initial composition.</translation>
    </message>
    <message>
        <source>O diâmetro do sedimento &apos;%1&apos; deve ser &gt; 0.01</source>
        <translation>The diameter of sediment &apos;%1&apos; must be &gt; 0.01</translation>
    </message>
    <message>
        <source>O sedimento &apos;%1&apos; é muito graúdo!</source>
        <translation>Sediment &apos;%1&apos; is very coarse!</translation>
    </message>
    <message>
        <source>O valor da massa específica do sedimento &apos;%1&apos; deve estar compreendida entre 1050 e 5000. Sendo mais comum em torno de 2600.</source>
        <translation>The density of sediment &apos;%1&apos; must lie between 1050 and 5000, most commonly around 2600.</translation>
    </message>
    <message>
        <source>O valor da porosidade do sedimento &apos;%1&apos; deve estar compreendida entre 0.1 e 0.9</source>
        <translation>The porosity of sediment &apos;%1&apos; must lie between 0.1 and 0.9</translation>
    </message>
    <message>
        <source>O valor da porosidade do sedimento &apos;%1&apos; é fora do comum.</source>
        <translation>The porosity of sediment &apos;%1&apos; is unusual.</translation>
    </message>
    <message>
        <source>Para rodar o Modelo com múltiplos sedimentos, deve-se selecionar apenas uma fórmula.</source>
        <translation>To run the model with several sediments, select only one formula.</translation>
    </message>
    <message>
        <source>Para rodar o Modelo de um único sedimento, deve-se usar apenas uma classe de sedimento</source>
        <translation>To run the single-sediment model, use only one sediment class</translation>
    </message>
    <message>
        <source>O(s) fundo(s) %1 não possui(em) a soma da percentagem de classe igual a 100.%.</source>
        <translation>The class percentages of bed(s) %1 do not sum to 100%.</translation>
    </message>
    <message>
        <source>O nome do diretório de resultados do modelo (%1) deve ser o nome de uma única pasta.</source>
        <translation>The name of the model&apos;s results folder (%1) must be the name of a single folder.</translation>
    </message>
    <message>
        <source>Erro na construção do modelo lagrangeano.</source>
        <translation>Error while building the Lagrangian model.</translation>
    </message>
    <message>
        <source>O modelo lagrangeano %1 não existe.</source>
        <translation>Lagrangian model %1 does not exist.</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico %1 não existe.</source>
        <translation>Hydrodynamic model %1 does not exist.</translation>
    </message>
    <message>
        <source>Selecione de um modelo hidrodinâmico para obter o campo de velocidades.</source>
        <translation>Select a hydrodynamic model to obtain the velocity field.</translation>
    </message>
    <message>
        <source>O intervalo de tempo dos resultados lidos deve ser maior que 0.</source>
        <translation>The time interval of the results read must be greater than 0.</translation>
    </message>
    <message>
        <source>O instante inicial é de preenchimento obrigatório.</source>
        <translation>The initial instant is required.</translation>
    </message>
    <message>
        <source>A escala do desvio aleatório deve ser maior que 0.</source>
        <translation>The scale of the random deviation must be greater than 0.</translation>
    </message>
    <message>
        <source>A amplitude do desvio aleatório deve ser maior que 0.</source>
        <translation>The amplitude of the random deviation must be greater than 0.</translation>
    </message>
    <message>
        <source>O parâmetro de difusão e dispersão longitudinal deve ser preenchido com valor maior que 0.</source>
        <translation>The longitudinal diffusion and dispersion parameter must be greater than 0.</translation>
    </message>
    <message>
        <source>O parâmetro de difusão e dispersão transversal deve ser preenchido com valor maior que 0.</source>
        <translation>The transversal diffusion and dispersion parameter must be greater than 0.</translation>
    </message>
    <message>
        <source>O instante final do campo de velocidade deve ser preenchido com um valor maior do que 0.</source>
        <translation>The final instant of the velocity field must be greater than 0.</translation>
    </message>
    <message>
        <source>Na grade de sedimentação, o valor máximo na direção X deve ser maior que o valor mínimo.</source>
        <translation>In the sedimentation grid, the maximum value in the X direction must be greater than the minimum.</translation>
    </message>
    <message>
        <source>Na grade de sedimentação, o valor máximo na direção Y deve ser maior que o valor mínimo.</source>
        <translation>In the sedimentation grid, the maximum value in the Y direction must be greater than the minimum.</translation>
    </message>
    <message>
        <source>O número de divisões da direção X da grid de sedimentação deve ser maior que 0.</source>
        <translation>The number of divisions in the X direction of the sedimentation grid must be greater than 0.</translation>
    </message>
    <message>
        <source>O número de divisões da direção Y da grid de sedimentação deve ser maior que 0.</source>
        <translation>The number of divisions in the Y direction of the sedimentation grid must be greater than 0.</translation>
    </message>
    <message>
        <source>No transporte condicionado, é obrigatório definir a variável condicionante do transporte.</source>
        <translation>In conditioned transport, the conditioning variable of the transport must be defined.</translation>
    </message>
    <message>
        <source>O instante inicial do ciclo deve ser maior ou igual ao instante inicial do resultados do modelo de onda.</source>
        <translation>The initial instant of the cycle must be greater than or equal to the initial instant of the wave model results.</translation>
    </message>
    <message>
        <source>O instante inicial do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial do resultado do modelo de onda.</source>
        <translation>The initial instant of the cycle must be a multiple of the time step from the initial time of the wave model results.</translation>
    </message>
    <message>
        <source>O instante inicial do ciclo deve ser menor que o instante final dos resultados do modelo de onda.</source>
        <translation>The initial instant of the cycle must be less than the final instant of the wave model results.</translation>
    </message>
    <message>
        <source>O instante final do ciclo deve ser menor ou igual ao instante final dos resultados do modelo de onda.</source>
        <translation>The final instant of the cycle must be less than or equal to the final instant of the wave model results.</translation>
    </message>
    <message>
        <source>O instante final do ciclo deve ser maior que o instante incial dos ciclo dos resultados do modelo de onda.</source>
        <translation>The final instant of the cycle must be greater than the initial instant of the cycle of the wave model results.</translation>
    </message>
    <message>
        <source>O instante final do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial dos resultados do modelo de onda.</source>
        <translation>The final instant of the cycle must be a multiple of the time step from the initial time of the wave model results.</translation>
    </message>
    <message>
        <source>A concentração mínima detectável deveria ser pelo menos 1000 vezes menor que a mínima concentração especificada nas fontes. Continua? Valor sugerido: %8.3e</source>
        <translation>The minimum detectable concentration should be at least 1000 times smaller than the smallest concentration given at the sources. Continue? Suggested value: %8.3e</translation>
    </message>
    <message>
        <source>A concentração mínima detectável é mais que 1.0E8 vezes menor que a mínima concentração especificada nas fontes. Isto pode causar erros numéricos. Continua? Valor sugerido: %8.3e </source>
        <translation>The minimum detectable concentration is more than 1.0E8 times smaller than the smallest concentration given at the sources. This may cause numerical errors. Continue? Suggested value: %8.3e </translation>
    </message>
    <message>
        <source>O intervalo de tempo para geração da nuvem deve ser maior que 0.</source>
        <translation>The time interval of the particle clouds must be greater than 0.</translation>
    </message>
    <message>
        <source>O número de subdivisões deve ser preenchido com um número maior ou igual a 8.</source>
        <translation>The number of subdivisions must be 8 or more.</translation>
    </message>
    <message>
        <source>O número de subdivisões deve ser preenchido com um número menor ou igual a 200.</source>
        <translation>The number of subdivisions must be 200 or less.</translation>
    </message>
    <message>
        <source>O intervalo de tempo do calculo da concentração deve ser maior que o intervalo de calculo da nuvem.</source>
        <translation>The time interval of the concentrations must be greater than the interval of the clouds.</translation>
    </message>
    <message>
        <source>O intervalo de tempo do calculo da concentração deve ser preenchido com um valor maior que 0.</source>
        <translation>The time interval of the concentrations must be greater than 0.</translation>
    </message>
    <message>
        <source>O intervalo de tempo do calculo da concentração deve ser multiplo do intervalo de calculo da nuvem.</source>
        <translation>The time interval of the concentrations must be a multiple of the interval of the clouds.</translation>
    </message>
    <message>
        <source>O instante inicial do cálculo das concentrações dever ser preenchido com um valor maior ou igual ao instante inicial do lançamento das partículas.</source>
        <translation>The initial instant of the concentrations must be greater than or equal to the initial instant of the particle release.</translation>
    </message>
    <message>
        <source>O instante inicial do cálculo das concentrações dever ser preenchido com um valor menor ou igual ao instante final da simulação.</source>
        <translation>The initial instant of the concentrations must be less than or equal to the final instant of the simulation.</translation>
    </message>
    <message>
        <source>O instante inicial do cálculo das nuvens dever ser preenchido com um valor maior ou igual ao instante inicial do lançamento das partículas.</source>
        <translation>The initial instant of the clouds must be greater than or equal to the initial instant of the particle release.</translation>
    </message>
    <message>
        <source>O instante inicial do cálculo das nuvens dever ser preenchido com um valor menor ou igual ao instante final da simulação.</source>
        <translation>The initial instant of the clouds must be less than or equal to the final instant of the simulation.</translation>
    </message>
    <message>
        <source>A concentração máxima admissível deve ser pelo menos 100 vezes maior que a concentração mínima detectavel</source>
        <translation>The maximum admissible concentration must be at least 100 times the minimum detectable concentration</translation>
    </message>
    <message>
        <source>Distância máxima na direção X entre as particulas das regiões deve ser preenchida com um valor maior que 0.</source>
        <translation>The maximum distance in the X direction between the particles of the regions must be greater than 0.</translation>
    </message>
    <message>
        <source>Distância máxima na direção Y entre as particulas das regiões deve ser preenchida com um valor maior que 0.</source>
        <translation>The maximum distance in the Y direction between the particles of the regions must be greater than 0.</translation>
    </message>
    <message>
        <source>O Fator Condicionante da(s) região(ões) %s não pode ser inferior a 1.E-5.</source>
        <translation>The conditioning factor of region(s) %s cannot be below 1.E-5.</translation>
    </message>
    <message>
        <source>A velocidade de sedimentação da região %s é maior que 1cm. Continua?</source>
        <translation>The settling velocity of region %s is greater than 1 cm. Continue?</translation>
    </message>
    <message>
        <source>A curva de decaimento da(s) região(ões) %s dever ter no mínimo 2 valores.</source>
        <translation>The decay curve of region(s) %s must have at least 2 values.</translation>
    </message>
    <message>
        <source>A malha tem mais de 32767 nós ou elementos.</source>
        <translation>The mesh has more than 32767 nodes or elements.</translation>
    </message>
    <message>
        <source>Verifique os resultados do %s.</source>
        <translation>Check the results of the %s.</translation>
    </message>
    <message>
        <source>Erro durante alocação de array dinâmico no modulo LADT  (%d).</source>
        <translation>Error while allocating a dynamic array in module LADT  (%d).</translation>
    </message>
    <message>
        <source>Estouro de células de concentração na área de influência de uma partícula.</source>
        <translation>Overflow of concentration cells in the area of influence of a particle.</translation>
    </message>
    <message>
        <source>Jacobiano da malha &lt; 0.</source>
        <translation>Mesh Jacobian &lt; 0.</translation>
    </message>
    <message>
        <source>Estouro de RCONC.</source>
        <translation>RCONC overflow.</translation>
    </message>
    <message>
        <source>Estouro de NFORA.</source>
        <translation>NFORA overflow.</translation>
    </message>
    <message>
        <source>Atingiu o limite de partículas ressuspensas.</source>
        <translation>The limit of resuspended particles was reached.</translation>
    </message>
    <message>
        <source>Atingiu o limite de partículas que podem ser lançadas (NPM).</source>
        <translation>The limit of particles that can be released (NPM) was reached.</translation>
    </message>
    <message>
        <source>Particula lançadas fora da malha.</source>
        <translation>Particles released outside the mesh.</translation>
    </message>
    <message>
        <source>Estouro da árvore de busca dos elementos.</source>
        <translation>Overflow of the element search tree.</translation>
    </message>
    <message>
        <source>Estouro da lista de elementos vizinhos.</source>
        <translation>Overflow of the list of neighbouring elements.</translation>
    </message>
    <message>
        <source>Modelo Sedimento Não Coesivo</source>
        <translation>Non-Cohesive Sediment Model</translation>
    </message>
    <message>
        <source>O motor onda está em uso por outra execução.</source>
        <translation>The onda engine is in use by another run.</translation>
    </message>
    <message>
        <source>O motor onda devolveu o código %d em %s.</source>
        <translation>The onda engine returned code %d in %s.</translation>
    </message>
    <message>
        <source>O modelo de geração de ondas não foi construído.</source>
        <translation>The wave-generation model was not built.</translation>
    </message>
    <message>
        <source>O modelo de geração de ondas recebeu profundidades de menos nós que a malha.</source>
        <translation>The wave-generation model received depths for fewer nodes than the mesh has.</translation>
    </message>
    <message>
        <source>O modelo de geração de ondas não tem vento.</source>
        <translation>The wave-generation model has no wind.</translation>
    </message>
    <message>
        <source>A duração do vento deve ser maior que 0.</source>
        <translation>The wind duration must be greater than 0.</translation>
    </message>
    <message>
        <source>A duração do vento definida é maior que 24 horas. Confirma?</source>
        <translation>The wind duration is longer than 24 hours. Confirm?</translation>
    </message>
    <message>
        <source>O intervalo de saída dos resultados deve ser maior que 0.</source>
        <translation>The result output interval must be greater than 0.</translation>
    </message>
    <message>
        <source>O delta da pista deve ser preenchido com um valor maior que 1.0E-5.</source>
        <translation>The fetch step must be filled with a value greater than 1.0E-5.</translation>
    </message>
    <message>
        <source>Com este valor de DP o cálculo pode ser muito demorado. Confirma?</source>
        <translation>With this DP value the computation may take very long. Confirm?</translation>
    </message>
    <message>
        <source>A direção do %s está como Azimute, mas há dados com direção negativa. Continua ?</source>
        <translation>The direction of the %s is given as azimuth, but there are data with a negative direction. Continue ?</translation>
    </message>
    <message>
        <source>Há intensidades de %s com valor negativo, isso ocasionará mudança de sentido na direção do vento. Continua ?</source>
        <translation>There are %s intensities with a negative value, which will reverse the wind direction. Continue ?</translation>
    </message>
    <message>
        <source>A profundidade do(s) nó(s) %s somada ao nível médio deveria ser maior que 0. Para não existirem nós secos o nível médio deve ser no mínimo %g. Deseja continuar?</source>
        <translation>The depth of node(s) %s plus the mean level should be greater than 0. For no node to be dry the mean level must be at least %g. Do you want to continue?</translation>
    </message>
    <message>
        <source>Verifique o contorno %s.</source>
        <translation>Check contour %s.</translation>
    </message>
    <message>
        <source>Executando o %s</source>
        <translation>Running the %s</translation>
    </message>
    <message>
        <source>Modelo de Geração de Ondas</source>
        <translation>Wave Generation Model</translation>
    </message>
    <message>
        <source>A lista de dados de %s é insuficiente para a duração da simulação.</source>
        <translation>The data list of %s is too short for the simulation duration.</translation>
    </message>
    <message>
        <source>A potência da %s é de preencimento obrigatório.</source>
        <translation>The exponent of the %s is required.</translation>
    </message>
    <message>
        <source>campo de vento</source>
        <translation>wind field</translation>
    </message>
    <message>
        <source>vento</source>
        <translation>wind</translation>
    </message>
    <message>
        <source>Carbono inorgânico e detrito não são calculados neste modelo; os demais constituintes são calculados como no modelo completo.</source>
        <translation>Inorganic carbon and detritus are not computed by this model; the other constituents are computed as in the complete model.</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico já rodou com salinidade acoplada. Deseja rodar uma salinidade desacoplada?</source>
        <translation>The hydrodynamic model has already run with coupled salinity. Do you want to run an uncoupled salinity?</translation>
    </message>
    <message>
        <source>O MQA acoplado ao modelo hidrodinâmico não  inclui salinidade, apenas temperatura.</source>
        <translation>The water-quality model coupled to the hydrodynamic model has no salinity, only temperature.</translation>
    </message>
    <message>
        <source>O MQA acoplado ao modelo hidrodinâmico não  inclui temperatura, apenas salinidade.</source>
        <translation>The water-quality model coupled to the hydrodynamic model has no temperature, only salinity.</translation>
    </message>
    <message>
        <source>Com o intervalo de tempo dado na %1%2,  a série temporal de valores não é suficiente para cobrir o tempo total da simulação. </source>
        <translation>With the time interval given in the %1%2, the time series does not cover the whole simulation. </translation>
    </message>
    <message>
        <source>Com o intervalo de tempo dado na %1%2,  a série temporal de valores não é suficiente para cobrir o tempo total da simulação. Verifique o nó número %3.</source>
        <translation>With the time interval given in the %1%2, the time series does not cover the whole simulation. Check node %3.</translation>
    </message>
    <message>
        <source>A opção &apos;Usa valores do MQA acoplado ao MH&apos; para o calculo de %1 só pode ser utilizada em modelos desacoplados.</source>
        <translation>The option &apos;Use values of the water-quality model coupled to the hydrodynamic model&apos; for %1 can only be used by uncoupled models.</translation>
    </message>
    <message>
        <source>Não pode haver valor negativo de Concentração na Condição Inicial%1.</source>
        <translation>The initial condition%1 cannot hold a negative concentration.</translation>
    </message>
    <message>
        <source>Tempo: %12.4f - Erro na execução do %s: %s </source>
        <translation>Time: %12.4f - Error running the %s: %s </translation>
    </message>
    <message>
        <source>Aguarde... Lendo os dados do modelo...</source>
        <translation>Please wait... Reading the model data...</translation>
    </message>
    <message>
        <source>Aguarde... Obtendo os valores de batimetria para o Modelo de Propagação de Ondas.</source>
        <translation>Please wait... Obtaining the bathymetry values for the Wave Propagation Model.</translation>
    </message>
    <message>
        <source>Aguarde... Obtendo os valores de corrente para o Modelo de Propagação de Ondas.</source>
        <translation>Please wait... Obtaining the current values for the Wave Propagation Model.</translation>
    </message>
    <message>
        <source>Refaz a interpolação da grade de batimetria?</source>
        <translation>Redo the interpolation of the bathymetry grid?</translation>
    </message>
    <message>
        <source>Verifique os dados de batimetria e a grade de interpolação.</source>
        <translation>Check the bathymetry data and the interpolation grid.</translation>
    </message>
    <message>
        <source>Batimetria esta guardada em uma versão antiga. Será necessário refazer a batimetria.</source>
        <translation>The bathymetry is stored in an old version. The bathymetry must be redone.</translation>
    </message>
    <message>
        <source>Verifique as dimensões da grade de batimetria do modelo %1.</source>
        <translation>Check the dimensions of the bathymetry grid of model %1.</translation>
    </message>
    <message>
        <source>O diretório de resultados %1 não é uma pasta dentro de Resultados do estudo.</source>
        <translation>The results folder %1 is not a folder inside the study&apos;s Resultados.</translation>
    </message>
    <message>
        <source>Não foi possível criar o diretório %1.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>Modelo de Propagação de Ondas ao Largo</source>
        <translation>Offshore Wave Propagation Model</translation>
    </message>
    <message>
        <source>O comprimento do Lado Transverso à Costa (LTC)%1 não pode ser 0.</source>
        <translation>The length of the Cross-Shore Side (LTC)%1 cannot be 0.</translation>
    </message>
    <message>
        <source>O número de linhas do Lado Transverso à Costa (LTC)%1 não pode ser 0.</source>
        <translation>The number of lines of the Cross-Shore Side (LTC)%1 cannot be 0.</translation>
    </message>
    <message>
        <source>O comprimento do Lado de Incidência de Ondas (LIO)%1 não pode ser 0.</source>
        <translation>The length of the Wave Incidence Side (LIO)%1 cannot be 0.</translation>
    </message>
    <message>
        <source>O número de linhas do Lado de Incidência de Ondas (LIO)%1 não pode ser 0.</source>
        <translation>The number of lines of the Wave Incidence Side (LIO)%1 cannot be 0.</translation>
    </message>
    <message>
        <source>O número de subdivisões de Delta-LIO%1 não pode ser 0.</source>
        <translation>The number of subdivisions of Delta-LIO%1 cannot be 0.</translation>
    </message>
    <message>
        <source>A linha final da área de registros de resultados de LTC não pode ser maior que o número de linhas de LTC.</source>
        <translation>The last line of the LTC result area cannot be greater than the number of LTC lines.</translation>
    </message>
    <message>
        <source>A linha final da área de registros de resultados de LIO não pode ser maior que o número de linhas de LIO.</source>
        <translation>The last line of the LIO result area cannot be greater than the number of LIO lines.</translation>
    </message>
    <message>
        <source>Pelo Ângulo LTC-Norte da GPO deste modelo, recomenda-se Azimute de onda incidente entre (%g)° e (%g)°. O Azimute dado pode gerar resultados imprecisos. Continua como está?</source>
        <translation>Given the LTC-North angle of this model&apos;s GPO, an incident wave azimuth between (%g)° and (%g)° is recommended. The given azimuth may give inaccurate results. Continue as it is?</translation>
    </message>
    <message>
        <source>A amplitude para a onda de período %g é maior que fisicamente possível</source>
        <translation>The amplitude of the wave of period %g is larger than physically possible</translation>
    </message>
    <message>
        <source>O deslocamento no eixo LIO para posicionamento da origem do modelo ao largo deve ser menor que 0 para poder inicializar todo o modelo local.</source>
        <translation>The shift along the LIO axis that places the origin of the offshore model must be less than 0 to initialise the whole local model.</translation>
    </message>
    <message>
        <source>O lado LIO do modelo largo deve cobrir todo o lado LIO do modelo local.</source>
        <translation>The LIO side of the offshore model must cover the whole LIO side of the local model.</translation>
    </message>
    <message>
        <source>O delta-LIO do Modelo de propagação ao Largo não pode ser menor que o delta-LIO do modelo local.</source>
        <translation>The delta-LIO of the offshore propagation model cannot be smaller than the delta-LIO of the local model.</translation>
    </message>
    <message>
        <source>O valor da linha inicial de relevância dos resultados do LTC deve ser maior que 1.</source>
        <translation>The first line of the LTC result area must be greater than 1.</translation>
    </message>
    <message>
        <source>O valor da linha inicial de relevância dos resultados do LTC deve ser menor ou igual que o número de linhas.</source>
        <translation>The first line of the LTC result area must be less than or equal to the number of lines.</translation>
    </message>
    <message>
        <source>O valor da linha final de relevância dos resultados do LTC deve ser menor ou igual que o número de linhas.</source>
        <translation>The last line of the LTC result area must be less than or equal to the number of lines.</translation>
    </message>
    <message>
        <source>O valor da linha inicial de relevância dos resultados do LIO deve ser maior que 1.</source>
        <translation>The first line of the LIO result area must be greater than 1.</translation>
    </message>
    <message>
        <source>O valor da linha inicial de relevância dos resultados do LIO deve ser menor ou igual que o número de linhas.</source>
        <translation>The first line of the LIO result area must be less than or equal to the number of lines.</translation>
    </message>
    <message>
        <source>O valor da linha final de relevância dos resultados do LIO deve ser menor ou igual que o número de linhas.</source>
        <translation>The last line of the LIO result area must be less than or equal to the number of lines.</translation>
    </message>
    <message>
        <source>O valor da linha inicial deve ser menor que a linha final da área de relevância dos resultados do LTC.</source>
        <translation>The first line must be less than the last line of the LTC result area.</translation>
    </message>
    <message>
        <source>O valor da linha inicial deve ser menor que a linha final da área de relevância dos resultados do LIO.</source>
        <translation>The first line must be less than the last line of the LIO result area.</translation>
    </message>
    <message>
        <source>Não foi definida nenhuma nuvem de pontos de batimetria.</source>
        <translation>No bathymetry point cloud was defined.</translation>
    </message>
    <message>
        <source>A coordenada X mínima da grade de batimetria tem que ser maior ou igual que o X mínimo dos dados de batimetria.</source>
        <translation>The minimum X of the bathymetry grid must be greater than or equal to the minimum X of the bathymetry data.</translation>
    </message>
    <message>
        <source>A coordenada X máxima da grade de batimetria tem que ser menor ou igual que o X máximo dos dados de batimetria.</source>
        <translation>The maximum X of the bathymetry grid must be less than or equal to the maximum X of the bathymetry data.</translation>
    </message>
    <message>
        <source>A coordenada Y mínima da grade de batimetria tem que ser maior ou igual que o Y mínimo dos dados de batimetria.</source>
        <translation>The minimum Y of the bathymetry grid must be greater than or equal to the minimum Y of the bathymetry data.</translation>
    </message>
    <message>
        <source>A coordenada Y máxima da grade de batimetria tem que ser menor ou igual que o Y máximo dos dados de batimetria.</source>
        <translation>The maximum Y of the bathymetry grid must be less than or equal to the maximum Y of the bathymetry data.</translation>
    </message>
    <message>
        <source>Não foi definida nenhuma nuvem de pontos de correntes.</source>
        <translation>No current point cloud was defined.</translation>
    </message>
    <message>
        <source>A coordenada X mínima da grade de correntes tem que ser maior ou igual que o X mínimo dos dados de correntes.</source>
        <translation>The minimum X of the current grid must be greater than or equal to the minimum X of the current data.</translation>
    </message>
    <message>
        <source>A coordenada X máxima da grade de correntes tem que ser menor ou igual que o X máximo dos dados de correntes.</source>
        <translation>The maximum X of the current grid must be less than or equal to the maximum X of the current data.</translation>
    </message>
    <message>
        <source>A coordenada Y mínima da grade de correntes tem que ser maior ou igual que o Y mínimo dos dados de correntes.</source>
        <translation>The minimum Y of the current grid must be greater than or equal to the minimum Y of the current data.</translation>
    </message>
    <message>
        <source>A coordenada Y máxima da grade de correntes tem que ser menor ou igual que o Y máximo dos dados de correntes.</source>
        <translation>The maximum Y of the current grid must be less than or equal to the maximum Y of the current data.</translation>
    </message>
    <message>
        <source>Não foi definido nenhum campo de onda.</source>
        <translation>No wave field was defined.</translation>
    </message>
    <message>
        <source>Especifique uma amplitude.</source>
        <translation>Specify an amplitude.</translation>
    </message>
    <message>
        <source>O coeficiente de amortecimento do fundo deve ser um valor entre 0.1 e 0.001.</source>
        <translation>The bed damping coefficient must be a value between 0.1 and 0.001.</translation>
    </message>
    <message>
        <source>O número de subdivisões em X da grade de batimetria não pode ser 0.</source>
        <translation>The number of X subdivisions of the bathymetry grid cannot be 0.</translation>
    </message>
    <message>
        <source>O número de subdivisões em Y da grade de batimetria não pode ser 0.</source>
        <translation>The number of Y subdivisions of the bathymetry grid cannot be 0.</translation>
    </message>
    <message>
        <source>O número de subdivisões em X da grade de correntes não pode ser 0.</source>
        <translation>The number of X subdivisions of the current grid cannot be 0.</translation>
    </message>
    <message>
        <source>O número de subdivisões em Y da grade de correntes não pode ser 0.</source>
        <translation>The number of Y subdivisions of the current grid cannot be 0.</translation>
    </message>
    <message>
        <source>GPO não esta contida no limite dos pontos de batimetria.</source>
        <translation>The GPO is not contained within the limits of the bathymetry points.</translation>
    </message>
    <message>
        <source>Erro %d na previsão da maré.</source>
        <translation>Error %d in the tide prediction.</translation>
    </message>
    <message>
        <source>O período da constante da maré é de preenchimento obrigatório.</source>
        <translation>The period of the tidal constant is required.</translation>
    </message>
    <message>
        <source>A amplitude da constante da maré é de preenchimento obrigatório.</source>
        <translation>The amplitude of the tidal constant is required.</translation>
    </message>
    <message>
        <source>A fase da constante da maré é de preenchimento obrigatório.</source>
        <translation>The phase of the tidal constant is required.</translation>
    </message>
    <message>
        <source>A amplitude da constante da maré deve ser &gt;= 0.</source>
        <translation>The amplitude of the tidal constant must be &gt;= 0.</translation>
    </message>
    <message>
        <source>O período da constante da maré deve ser &gt;= 0.</source>
        <translation>The period of the tidal constant must be &gt;= 0.</translation>
    </message>
    <message>
        <source>As fases estão em grau, e o projeto em radiano. Pode converte-las para radiano?</source>
        <translation>The phases are in degrees and the project in radians. May they be converted to radians?</translation>
    </message>
    <message>
        <source>As fases estão em radiano, e o projeto em graus. Pode converte-las para graus?</source>
        <translation>The phases are in radians and the project in degrees. May they be converted to degrees?</translation>
    </message>
    <message>
        <source>Curva no nó...</source>
        <translation>Curve at node...</translation>
    </message>
    <message>
        <source>Tabela no nó...</source>
        <translation>Table at node...</translation>
    </message>
    <message>
        <source>Produz curva de maré</source>
        <translation>Produces a tide curve</translation>
    </message>
    <message>
        <source>Constante</source>
        <translation>Constituent</translation>
    </message>
    <message>
        <source>Período (seg)</source>
        <translation>Period (s)</translation>
    </message>
    <message>
        <source>Curva...</source>
        <translation>Curve...</translation>
    </message>
    <message>
        <source>Tabela...</source>
        <translation>Table...</translation>
    </message>
    <message>
        <source>Produz curva de maré da estação selecionada na tabela ao lado</source>
        <translation>Produces the tide curve of the station selected in the table beside</translation>
    </message>
    <message>
        <source>Não foram inseridas %d linhas na importação!</source>
        <translation>%d rows were not inserted in the import!</translation>
    </message>
    <message>
        <source>Veja a lista de constantes harmonicas disponíveis, no item maré da tela de abertura do Corvane.</source>
        <translation>See the list of available harmonic constituents under the tide item of Corvane&apos;s opening screen.</translation>
    </message>
    <message>
        <source>Já  foi cadastrada uma constante com este período.</source>
        <translation>A constant with this period is already registered.</translation>
    </message>
    <message>
        <source>Confirma a remoção da estação de maré?</source>
        <translation>Confirm the removal of the tide station?</translation>
    </message>
    <message>
        <source>Confirma a remoção da constante de maré?</source>
        <translation>Confirm the removal of the tidal constant?</translation>
    </message>
    <message>
        <source>Eixo do Tempo</source>
        <translation>Time axis</translation>
    </message>
    <message>
        <source>Gera Níveis de Maré</source>
        <translation>Generate Tide Levels</translation>
    </message>
    <message>
        <source>Maré Genérica</source>
        <translation>Generic Tide</translation>
    </message>
    <message>
        <source>Maré Datada</source>
        <translation>Dated Tide</translation>
    </message>
    <message>
        <source>Usa formulação de versão anterior a 9c</source>
        <translation>Use the formulation of versions before 9c</translation>
    </message>
    <message>
        <source>Utiliza Maré Meteorológica</source>
        <translation>Use the storm surge</translation>
    </message>
    <message>
        <source>Tempo Inicial (s)</source>
        <translation>Initial time (s)</translation>
    </message>
    <message>
        <source>Tempo Final (s)</source>
        <translation>Final time (s)</translation>
    </message>
    <message>
        <source>Incremento (s)</source>
        <translation>Increment (s)</translation>
    </message>
    <message>
        <source>Nível Médio (m)</source>
        <translation>Mean level (m)</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Horas</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Fronteira Aberta</source>
        <translation>Open Boundary</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Dist. Mínima</source>
        <translation>Min. distance</translation>
    </message>
    <message>
        <source>O tempo inicial deve ser menor que o tempo final.</source>
        <translation>The initial time must be less than the final time.</translation>
    </message>
    <message>
        <source>O nome do arquivo é de preenchimento obrigatório.</source>
        <translation>The file name is required.</translation>
    </message>
    <message>
        <source>O caminho %s não existe.</source>
        <translation>The path %s does not exist.</translation>
    </message>
    <message>
        <source>A data inicial é de preechimento obrigatório.</source>
        <translation>The start date is required.</translation>
    </message>
    <message>
        <source>Selecione um nó da fronteira aberta.</source>
        <translation>Select a node of the open boundary.</translation>
    </message>
    <message>
        <source>Área de Influência...</source>
        <translation>Area of Influence...</translation>
    </message>
    <message>
        <source>Àrea de influência dos nós</source>
        <translation>Area of influence of the nodes</translation>
    </message>
    <message>
        <source>Coord. X</source>
        <translation>X coord.</translation>
    </message>
    <message>
        <source>Coord. Y</source>
        <translation>Y coord.</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Campo %1</source>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>cota do fundo</source>
        <translation>bottom level</translation>
    </message>
    <message>
        <source>rugosidade</source>
        <translation>roughness</translation>
    </message>
    <message>
        <source>O nó %s não possui valor para a %s</source>
        <translation>Node %s has no value for the %s</translation>
    </message>
    <message>
        <source>Os nós %s não possuem valor para a %s</source>
        <translation>Nodes %s have no value for the %s</translation>
    </message>
    <message>
        <source>O Programa Surfer não esta instalado.</source>
        <translation>The Surfer program is not installed.</translation>
    </message>
    <message>
        <source>Erro %d na suavização da malha.</source>
        <translation>Error %d while smoothing the mesh.</translation>
    </message>
    <message>
        <source>Importação completada com sucesso.</source>
        <translation>Import completed successfully.</translation>
    </message>
    <message>
        <source>Houve 1 linha não inserida na importação!</source>
        <translation>1 line was not inserted in the import!</translation>
    </message>
    <message>
        <source>Critério de filtro inválido.</source>
        <translation>Invalid filter criterion.</translation>
    </message>
    <message>
        <source>O valor do Z mínimo não pode ser menor que %15.4g.</source>
        <translation>The minimum Z cannot be less than %15.4g.</translation>
    </message>
    <message>
        <source>O valor do Z mínimo não pode ser maior que %15.4g.</source>
        <translation>The minimum Z cannot be greater than %15.4g.</translation>
    </message>
    <message>
        <source>O valor do Z mínimo não pode ser maior que o valor do Z máximo.</source>
        <translation>The minimum Z cannot be greater than the maximum Z.</translation>
    </message>
    <message>
        <source>O valor do Z máximo não pode ser menor que %15.4g.</source>
        <translation>The maximum Z cannot be less than %15.4g.</translation>
    </message>
    <message>
        <source>O valor do Delta Z deve ser maior que 0.</source>
        <translation>Delta Z must be greater than 0.</translation>
    </message>
    <message>
        <source>Com o Delta Z escolhido haverá mais de 50 niveis. Recomenda-se um valor de delta z entre %10.4g e %10.4g. Continua como está?</source>
        <translation>With the chosen Delta Z there will be more than 50 levels. A delta z between %10.4g and %10.4g is recommended. Continue as it is?</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Cota</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Curva Hipsométrica de Cotas x Volumes</source>
        <translation>Hypsometric Curve of Levels x Volumes</translation>
    </message>
    <message>
        <source>Curva Hipsométrica de Cotas x Áreas</source>
        <translation>Hypsometric Curve of Levels x Areas</translation>
    </message>
    <message>
        <source>Nó %1 com área de influência 0.</source>
        <translation>Node %1 with a zero area of influence.</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Existem resultados de modelos associados a esta malha. Alterar a geometria da malha pode tornar inconsistentes os resultados já obtidos. Para manter as alterações efetuadas recomenda-se remover os resultados já obtidos nos modelos associados a esta malha. Selecione a opção desejada: </source>
        <translation>There are model results associated with this mesh. Changing the mesh geometry may make the results obtained inconsistent. To keep the changes made it is recommended to remove the results of the models associated with this mesh. Select the desired option: </translation>
    </message>
    <message>
        <source>Não confirma as alterações.</source>
        <translation>Does not confirm the changes.</translation>
    </message>
    <message>
        <source>Confirma as alterações feitas e mantém todos os resultados.</source>
        <translation>Confirms the changes made and keeps all results.</translation>
    </message>
    <message>
        <source>Confirma as alterações feitas e remove todos os resultados.</source>
        <translation>Confirms the changes made and removes all results.</translation>
    </message>
    <message>
        <source>É necessário definir todas as coordenadas dos pontos de referência.</source>
        <translation>All coordinates of the reference points must be defined.</translation>
    </message>
    <message>
        <source>A visualização da malha não está disponível.</source>
        <translation>The mesh view is not available.</translation>
    </message>
    <message>
        <source>Foram alterados %d nós da malha.</source>
        <translation>%d nodes of the mesh were changed.</translation>
    </message>
    <message>
        <source>Jacobiano &lt;= 0 no elemento %d, nó %d.</source>
        <translation>Jacobian &lt;= 0 at element %d, node %d.</translation>
    </message>
    <message>
        <source>Elemento mal condicionado. Jacobiano &lt;= 1.0e-8 no elemento %d, nó %d.</source>
        <translation>Ill-conditioned element. Jacobian &lt;= 1.0e-8 at element %d, node %d.</translation>
    </message>
    <message>
        <source>Modelo Lagrangeano</source>
        <translation>Lagrangian Model</translation>
    </message>
    <message>
        <source>Verifique as profundidades dos elementos: %s. Tais elementos apresentaram ponto seco com velocidade diferente de zero.</source>
        <translation>Check the depths of elements: %s. These elements had a dry point with non-zero velocity.</translation>
    </message>
    <message>
        <source>Os elementos: %s apresentaram pontos secos. Verifique o resultado do modelo hidrodinâmico.</source>
        <translation>Elements: %s had dry points. Check the result of the hydrodynamic model.</translation>
    </message>
    <message>
        <source>O nó %d, que fica ao lado de um nó acoplado a uma seção, esta com o tipo %s. Continua? </source>
        <translation>Node %d, next to a node coupled to a section, has type %s. Continue? </translation>
    </message>
    <message>
        <source>O nó %d, esta acoplado a uma seção de um modelo 1D, esta com o tipo %s, mas deve ser tipo 0,2,3 ou 6. Continua? </source>
        <translation>Node %d is coupled to a section of a 1D model and has type %s, but it must be of type 0, 2, 3 or 6. Continue? </translation>
    </message>
    <message>
        <source>O passo de tempo do %s deve ser  múltiplo do passo de tempo do Modelo Hidrodinâmico.</source>
        <translation>The time step of the %s must be a multiple of the time step of the Hydrodynamic Model.</translation>
    </message>
    <message>
        <source>O passo de tempo do %s deve ser  múltiplo do passo de tempo do Modelo.</source>
        <translation>The time step of the %s must be a multiple of the time step of the Model.</translation>
    </message>
    <message>
        <source>Valor na condição Inicial de %1 da secao do modelo acoplado 1D tem diferença superior a 10% em relação a condição inícial do nó de acoplamento do modelo 2D. Recomenda-se ajustar condição inicial. Continua?</source>
        <translation>The initial value of %1 at the section of the coupled 1D model differs by more than 10% from the initial condition at the coupling node of the 2D model. Adjusting the initial condition is recommended. Continue?</translation>
    </message>
    <message>
        <source>O Modelo de Qualidade de Água não completou o passo de tempo em %1 tentativas (código %2).</source>
        <translation>The Water Quality Model did not complete its time step in %1 attempts (code %2).</translation>
    </message>
    <message>
        <source>O nó %1 da condição inicial não pertence à malha.</source>
        <translation>Node %1 of the initial condition is not in the mesh.</translation>
    </message>
    <message>
        <source>Falta a condição inicial do nó %1.</source>
        <translation>Node %1 has no initial condition.</translation>
    </message>
    <message>
        <source>A massa específica do sedimento deve ser um número maior que 0.</source>
        <translation>The sediment density must be greater than 0.</translation>
    </message>
    <message>
        <source>A tensão crítica de deposição deve ser um número maior que 0.</source>
        <translation>The critical shear stress of deposition must be greater than 0.</translation>
    </message>
    <message>
        <source>A velocidade de erosão deve ser um número maior que 0.</source>
        <translation>The erosion velocity must be greater than 0.</translation>
    </message>
    <message>
        <source>Não foi definida nenhuma região.</source>
        <translation>No region has been defined.</translation>
    </message>
    <message>
        <source>A região %1 não possui nenhum nó definido.</source>
        <translation>Region %1 has no node.</translation>
    </message>
    <message>
        <source>O nó(s) %1 não pertencem a nenhuma região.</source>
        <translation>Node(s) %1 belong to no region.</translation>
    </message>
    <message>
        <source>A massa específica da água deve ser um número maior que 0.</source>
        <translation>The water density must be greater than 0.</translation>
    </message>
    <message>
        <source>Não foi definida nenhuma estrato.</source>
        <translation>No stratum has been defined.</translation>
    </message>
    <message>
        <source>A região %1 não possui nenhum estrato definido.</source>
        <translation>Region %1 has no stratum.</translation>
    </message>
    <message>
        <source>Deve ser definido um estrato na profundidade do leito = 0 para a região %1.</source>
        <translation>Region %1 needs a stratum at bed depth 0.</translation>
    </message>
    <message>
        <source>Existe um estrato na região %1 com profundidade do leito maior que o limite de erosão.</source>
        <translation>Region %1 has a stratum deeper than its erosion limit.</translation>
    </message>
    <message>
        <source>O número de prandt deve ser um número maior que 0.</source>
        <translation>The Prandtl number must be greater than 0.</translation>
    </message>
    <message>
        <source>Coordenada_X</source>
        <translation>X_coordinate</translation>
    </message>
    <message>
        <source>Coordenada_Y</source>
        <translation>Y_coordinate</translation>
    </message>
    <message>
        <source>Selecione o tipo de visualização a ser feita.</source>
        <translation>Select the kind of view to make.</translation>
    </message>
    <message>
        <source>O X mínimo do mapa deve ser menor que o X máximo.</source>
        <translation>The map&apos;s minimum X must be less than its maximum X.</translation>
    </message>
    <message>
        <source>O Y mínimo do mapa deve ser menor que o Y máximo.</source>
        <translation>The map&apos;s minimum Y must be less than its maximum Y.</translation>
    </message>
    <message>
        <source>Suavizar...</source>
        <translation>Smooth...</translation>
    </message>
    <message>
        <source>Colar Tabela...</source>
        <translation>Paste Table...</translation>
    </message>
    <message>
        <source>Edita...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Cota × Área ou Volume...</source>
        <translation>Level × Area or Volume...</translation>
    </message>
    <message>
        <source>Suaviza Malha</source>
        <translation>Smooth Mesh</translation>
    </message>
    <message>
        <source>Coordenadas da Malha ( X, Y )</source>
        <translation>Mesh coordinates ( X, Y )</translation>
    </message>
    <message>
        <source>Batimetria (h=-Z)</source>
        <translation>Bathymetry (h=-Z)</translation>
    </message>
    <message>
        <source>Colar Tabela</source>
        <translation>Paste Table</translation>
    </message>
    <message>
        <source>Atenção:</source>
        <translation>Attention:</translation>
    </message>
    <message>
        <source>Não inclua a linha de títulos na Tabela a ser colada, comece na linha do elemento 1.</source>
        <translation>Do not include the title line in the table to paste; start at the line of element 1.</translation>
    </message>
    <message>
        <source>Não incluir a coluna de área de influência.</source>
        <translation>Do not include the area-of-influence column.</translation>
    </message>
    <message>
        <source>Só é permitido substituir a tabela de nós por outra de tamanho idêntico à original, com o mesmo número de linhas, com as colunas  número do nó (ignorado), Coordenada_X, Coordenada_Y, h e Rugosidade, e sem o título. </source>
        <translation>The node table may only be replaced by another of the same size as the original, with the same number of lines, with the columns node number (ignored), X_coordinate, Y_coordinate, h and Roughness, and without the title. </translation>
    </message>
    <message>
        <source>A conectividade dos nós permanecerá a mesma. Portanto, os dados da nova tabela devem pertencer à mesma malha que está ativa. </source>
        <translation>The node connectivity stays the same. So the data of the new table must belong to the same mesh that is active. </translation>
    </message>
    <message>
        <source>Ao colar a nova tabela, perde-se os dados da tabela original, podendo tornar sem sentido os modelos ou resultados previamente associados. </source>
        <translation>Pasting the new table loses the data of the original table, which may make the models or results associated before meaningless. </translation>
    </message>
    <message>
        <source>Confirma COLAR NOVA TABELA de dados de nós para esta malha ativa?</source>
        <translation>Confirm PASTING A NEW TABLE of node data for this active mesh?</translation>
    </message>
    <message>
        <source>- Z do Fundo</source>
        <translation>- Bottom Z</translation>
    </message>
    <message>
        <source>Soma o valor acima ao valor atual multiplicado pelo fator</source>
        <translation>Adds the value above to the current value multiplied by the factor</translation>
    </message>
    <message>
        <source>Fator- Z do fundo</source>
        <translation>Factor - bottom Z</translation>
    </message>
    <message>
        <source>Fator Rugosidade</source>
        <translation>Roughness factor</translation>
    </message>
    <message>
        <source>As alterações serão aplicadas a todos os nós da tabela, a menos que, previamente, o usuário selecione na tabela os nós a serem modificados. Dica: use as funções de filtro da tabela.</source>
        <translation>The changes apply to every node of the table unless the user first selects in the table the nodes to change. Tip: use the table&apos;s filter functions.</translation>
    </message>
    <message>
        <source>Cota × Área ou Volume</source>
        <translation>Level × Area or Volume</translation>
    </message>
    <message>
        <source>Curva Hipsométrica</source>
        <translation>Hypsometric Curve</translation>
    </message>
    <message>
        <source>Cota x Área  </source>
        <translation>Level x Area  </translation>
    </message>
    <message>
        <source>Cota x Volume</source>
        <translation>Level x Volume</translation>
    </message>
    <message>
        <source>Z Mínimo</source>
        <translation>Minimum Z</translation>
    </message>
    <message>
        <source>Z Máximo</source>
        <translation>Maximum Z</translation>
    </message>
    <message>
        <source>Delta Z</source>
        <translation>Delta Z</translation>
    </message>
    <message>
        <source>Adota RNO de Projeto</source>
        <translation>Use the project datum</translation>
    </message>
    <message>
        <source>Selecione um parâmetro a ser suavizado.</source>
        <translation>Select a parameter to smooth.</translation>
    </message>
    <message>
        <source>Esta operação não pode ser automaticamente desfeita. Recomenda-se previamente copiar a Tabela de Nós (clique na tabela com botão direito do mouse para copiar) e salvar, colocando em em uma planilha ou no Notepad, para poder restaurar os valores. Outra alternativa é usar  Ferramentas\Copiar Malha &amp; Modelos, para fazer uma cópia da malha original. Deseja continuar? </source>
        <translation>This operation cannot be undone automatically. It is recommended to copy the Node Table first (right-click the table to copy) and save it in a spreadsheet or in Notepad, to be able to restore the values. Another option is Tools\Copy Mesh &amp; Models, to make a copy of the original mesh. Continue? </translation>
    </message>
    <message>
        <source>A filtragem das coordenadas da malha sem a preservação dos valores nas fronteiras de terra pode ser desastroso! Continua?</source>
        <translation>Smoothing the mesh coordinates without keeping the land-boundary values can be disastrous! Continue?</translation>
    </message>
    <message>
        <source>Não há texto na área de transferência.</source>
        <translation>There is no text on the clipboard.</translation>
    </message>
    <message>
        <source>O conteúdo da área de transferência não possui 5 colunas.</source>
        <translation>The clipboard content does not have 5 columns.</translation>
    </message>
    <message>
        <source>O conteúdo da nova tabela na área de transferência NÃO tem o mesmo número de linhas e colunas que a tabela original.</source>
        <translation>The new table on the clipboard does NOT have the same number of lines and columns as the original table.</translation>
    </message>
    <message>
        <source>Confirma APAGAR RESULTADOS de modelos previamente associados a esta malha ativa?</source>
        <translation>Confirm DELETING THE RESULTS of the models associated with this active mesh?</translation>
    </message>
    <message>
        <source>Confirma EXCLUIR MODELOS previamente associados a esta malha ativa?</source>
        <translation>Confirm DELETING THE MODELS associated with this active mesh?</translation>
    </message>
    <message>
        <source>O nó especificado não existe.</source>
        <translation>The specified node does not exist.</translation>
    </message>
    <message>
        <source>O elemento especificado não existe.</source>
        <translation>The specified element does not exist.</translation>
    </message>
    <message>
        <source>Interpolar...</source>
        <translation>Interpolate...</translation>
    </message>
    <message>
        <source>Interpola a Coordenada Z ou a Rugosidade usando o Surfer</source>
        <translation>Interpolates the Z coordinate or the roughness with Surfer</translation>
    </message>
    <message>
        <source>Interpola</source>
        <translation>Interpolate</translation>
    </message>
    <message>
        <source>Gera grid</source>
        <translation>Generate grid</translation>
    </message>
    <message>
        <source>Interpola usando grid do usuário</source>
        <translation>Interpolate with the user&apos;s grid</translation>
    </message>
    <message>
        <source>Média Móvel</source>
        <translation>Moving Average</translation>
    </message>
    <message>
        <source>Colunas</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Coordenada X</source>
        <translation>X coordinate</translation>
    </message>
    <message>
        <source>Coordenada Y</source>
        <translation>Y coordinate</translation>
    </message>
    <message>
        <source>A primeira linha contém os títulos</source>
        <translation>The first line holds the titles</translation>
    </message>
    <message>
        <source>Nome do Arquivo (*.grd)</source>
        <translation>File name (*.grd)</translation>
    </message>
    <message>
        <source>Propriedade a Interpolar</source>
        <translation>Property to interpolate</translation>
    </message>
    <message>
        <source>Geometria da Grid</source>
        <translation>Grid Geometry</translation>
    </message>
    <message>
        <source>Translada a nuvem </source>
        <translation>Shift the cloud </translation>
    </message>
    <message>
        <source>Posição da Origem</source>
        <translation>Origin position</translation>
    </message>
    <message>
        <source>Eixo X</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Eixo Y</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>A primeira linha parece conter títulos, será marcada a opção de primeira linha com títulos.</source>
        <translation>The first line seems to hold titles; the option of a first line with titles will be ticked.</translation>
    </message>
    <message>
        <source>Todos os pontos da malha continuam fora da nuvem de pontos.</source>
        <translation>Every point of the mesh is still outside the point cloud.</translation>
    </message>
    <message>
        <source>Todos os nós da malha estão fora do limite da grade de pontos. Para interpolar é necessário transladar a nuvem de pontos. Deseja transladar?</source>
        <translation>Every node of the mesh is outside the point grid. To interpolate, the point cloud must be shifted. Shift it?</translation>
    </message>
    <message>
        <source>Existem nós da malha que estão fora do limite da grade de pontos. Deseja continuar?</source>
        <translation>Some nodes of the mesh are outside the point grid. Continue?</translation>
    </message>
    <message>
        <source>Guardando os valores interpolados. Aguarde...</source>
        <translation>Storing the interpolated values. Please wait...</translation>
    </message>
    <message>
        <source>O número de subdivisões deve ser &gt;= 2.</source>
        <translation>The number of subdivisions must be &gt;= 2.</translation>
    </message>
    <message>
        <source>Utilizando o programa Surfer para interpolar os valores. Aguarde...</source>
        <translation>Using the Surfer program to interpolate the values. Please wait...</translation>
    </message>
    <message>
        <source>Arquivos de Mapas</source>
        <translation>Map Files</translation>
    </message>
    <message>
        <source>Contorno de Terra</source>
        <translation>Land Contour</translation>
    </message>
    <message>
        <source>Contorno de Mar</source>
        <translation>Water Contour</translation>
    </message>
    <message>
        <source>Mapa da Visualização</source>
        <translation>View Map</translation>
    </message>
    <message>
        <source>Remove o arquivo com o mapa base do diretório do projeto?</source>
        <translation>Remove the base map file from the project folder?</translation>
    </message>
    <message>
        <source>Remove o arquivo com contorno de terra do diretório do projeto?</source>
        <translation>Remove the land contour file from the project folder?</translation>
    </message>
    <message>
        <source>Remove o arquivo com contorno de mar do diretório do projeto?</source>
        <translation>Remove the water contour file from the project folder?</translation>
    </message>
    <message>
        <source>Remove o arquivo com o mapa do diretório do projeto?</source>
        <translation>Remove the map file from the project folder?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Tem certeza que quer apagar o arquivo do disco?</source>
        <translation>ATTENTION: Are you sure you want to delete the file from the disk?</translation>
    </message>
    <message>
        <source>Saída para o Surfer</source>
        <translation>Output to Surfer</translation>
    </message>
    <message>
        <source>Não foi possível salvar a malha.</source>
        <translation>The mesh could not be saved.</translation>
    </message>
    <message>
        <source>Erro durante a leitura na linha %d do arquivo %s.</source>
        <translation>Error reading line %d of file %s.</translation>
    </message>
    <message>
        <source>O(s) elemento(s) %s possui(em) ângulo(s) interno(s) &gt; 160° ou &lt;20°</source>
        <translation>Element(s) %s have interior angle(s) &gt; 160° or &lt;20°</translation>
    </message>
    <message>
        <source>Fluxo ou Conc.</source>
        <translation>Flux or Conc.</translation>
    </message>
    <message>
        <source>Sed. ou SST</source>
        <translation>Sed. or TSS</translation>
    </message>
    <message>
        <source>Batimetria</source>
        <translation>Bathymetry</translation>
    </message>
    <message>
        <source>CotaFundo</source>
        <translation>BedLevel</translation>
    </message>
    <message>
        <source>NomeSeções</source>
        <translation>SectionNames</translation>
    </message>
    <message>
        <source>NumProfundidade</source>
        <translation>DepthValues</translation>
    </message>
    <message>
        <source>NumRugosidade</source>
        <translation>RoughnessValues</translation>
    </message>
    <message>
        <source>Visualiza Malha</source>
        <translation>Mesh View</translation>
    </message>
    <message>
        <source>O contorno deve envolver pelo menos 1 nó da malha</source>
        <translation>The contour must enclose at least 1 node of the mesh</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Z&amp;oom Anterior</source>
        <translation>Previous Z&amp;oom</translation>
    </message>
    <message>
        <source>&amp;Renova Mapa</source>
        <translation>&amp;Refresh Map</translation>
    </message>
    <message>
        <source>&amp;Dist. &amp;&amp; Ang.</source>
        <translation>&amp;Dist. &amp;&amp; Ang.</translation>
    </message>
    <message>
        <source>&amp;Trilha &amp;&amp; Ang</source>
        <translation>&amp;Track &amp;&amp; Ang</translation>
    </message>
    <message>
        <source>Sel. Nós</source>
        <translation>Sel. Nodes</translation>
    </message>
    <message>
        <source>Sel. Ele&amp;mentos</source>
        <translation>Sel. Ele&amp;ments</translation>
    </message>
    <message>
        <source>&amp;Edita</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Cria Contorno</source>
        <translation>&amp;Create Contour</translation>
    </message>
    <message>
        <source>&amp;Barreira</source>
        <translation>&amp;Barrier</translation>
    </message>
    <message>
        <source>Co&amp;ntorno de Estrutura</source>
        <translation>Structure Outli&amp;ne</translation>
    </message>
    <message>
        <source>&amp;Gerar Malha</source>
        <translation>&amp;Generate Mesh</translation>
    </message>
    <message>
        <source>&amp;Verificar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>S&amp;air</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Configuração de Visualização</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>Isolinhas</source>
        <translation>Isolines</translation>
    </message>
    <message>
        <source>Mapa Base</source>
        <translation>Base Map</translation>
    </message>
    <message>
        <source>Tipo de Variável</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Batimetria (h = - Z)</source>
        <translation>Bathymetry (h = - Z)</translation>
    </message>
    <message>
        <source>Cota do Fundo (Z)</source>
        <translation>Bottom level (Z)</translation>
    </message>
    <message>
        <source>Define Limites do Mapa</source>
        <translation>Define Map Limits</translation>
    </message>
    <message>
        <source>X mínimo</source>
        <translation>Minimum X</translation>
    </message>
    <message>
        <source>X máximo</source>
        <translation>Maximum X</translation>
    </message>
    <message>
        <source>Y mínimo</source>
        <translation>Minimum Y</translation>
    </message>
    <message>
        <source>Y máximo</source>
        <translation>Maximum Y</translation>
    </message>
    <message>
        <source>Arquivo com mapa base alternativo (*.srf)</source>
        <translation>File with an alternative base map (*.srf)</translation>
    </message>
    <message>
        <source>Especifique o arquivo de níveis para padrão de isolinhas, que será utilizado pelo Surfer.</source>
        <translation>Specify the level file for the isoline pattern that Surfer will use.</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;Filtrar...</source>
        <translation>&amp;Filter...</translation>
    </message>
    <message>
        <source>&amp;Remove filtro</source>
        <translation>&amp;Remove filter</translation>
    </message>
    <message>
        <source>As condicões iniciais do %s serão obtidas  do tempo %g s. Continua? Caso contrário recomenda-se recomeçar deste tempo.</source>
        <translation>The initial conditions of the %s will be taken from time %g s. Continue? Otherwise restarting from this time is recommended.</translation>
    </message>
    <message>
        <source>Não foi encontrado o arquivo de amplitudes.</source>
        <translation>The amplitude file was not found.</translation>
    </message>
    <message>
        <source>O arquivo de amplitudes não cobre a grade deste modelo.</source>
        <translation>The amplitude file does not cover this model's grid.</translation>
    </message>
    <message>
        <source>Subdivisão na direção X é muito fina.</source>
        <translation>The subdivision in the X direction is too fine.</translation>
    </message>
    <message>
        <source>Modelo tentou colocar mais espaços do que o permitido em um bloco da grid. Continua?</source>
        <translation>The model tried to place more spaces than allowed in a grid block. Continue?</translation>
    </message>
    <message>
        <source>Essa grade contém trechos com águas rasas incompatíveis com o modelo de Stokes, devido a número de Ursel&lt;0.5. Recomenda-se usar modelo Linear ou Stokes ajustado. Continua?</source>
        <translation>This grid holds shallow stretches incompatible with the Stokes model, owing to an Ursell number &lt; 0.5. The Linear or adjusted Stokes model is recommended. Continue?</translation>
    </message>
    <message>
        <source>Modelo de Propagação de Ondas</source>
        <translation>Wave Propagation Model</translation>
    </message>
    <message>
        <source>Erro na execução do modelo de propagação de onda: %s </source>
        <translation>Error running the wave propagation model: %s </translation>
    </message>
    <message>
        <source>Erro no calculo do angulo - %d - %d</source>
        <translation>Error computing the angle - %d - %d</translation>
    </message>
    <message>
        <source>Aguarde... Interpolando os valores de corrente para a grade do modelo...</source>
        <translation>Please wait... Interpolating the current values onto the model grid...</translation>
    </message>
    <message>
        <source>Aguarde... Guardando os valores obtidos.</source>
        <translation>Please wait... Storing the values obtained.</translation>
    </message>
    <message>
        <source>Aguarde... Interpolando os valores de Sxx...</source>
        <translation>Please wait... Interpolating the Sxx values...</translation>
    </message>
    <message>
        <source>Aguarde... Interpolando os valores de Sxy (=Syx)...</source>
        <translation>Please wait... Interpolating the Sxy (=Syx) values...</translation>
    </message>
    <message>
        <source>Aguarde... Interpolando os valores de Syy...</source>
        <translation>Please wait... Interpolating the Syy values...</translation>
    </message>
    <message>
        <source>Aguarde... Interpolando os valores de Dir-X de onda...</source>
        <translation>Please wait... Interpolating the wave Dir-X values...</translation>
    </message>
    <message>
        <source>Aguarde... Interpolando os valores de Dir-Y de onda...</source>
        <translation>Please wait... Interpolating the wave Dir-Y values...</translation>
    </message>
    <message>
        <source>Aguarde... Interpolando os valores de Velocidade Orbital de Fundo...</source>
        <translation>Please wait... Interpolating the bottom orbital velocity values...</translation>
    </message>
    <message>
        <source>Aguarde... Interpolando os valores de Efeito de Nível por Tensão de Radiação...</source>
        <translation>Please wait... Interpolating the radiation-stress level set-up values...</translation>
    </message>
    <message>
        <source>Aguarde... Interpolando os valores de Altura da Onda...</source>
        <translation>Please wait... Interpolating the wave height values...</translation>
    </message>
    <message>
        <source>Aguarde... Calculando os valores para os pontos selecionados...</source>
        <translation>Please wait... Computing the values at the selected points...</translation>
    </message>
    <message>
        <source>Pontos fora da grade do modelo de propagação de ondas (%1): %2</source>
        <translation>Points outside the wave propagation model grid (%1): %2</translation>
    </message>
    <message>
        <source>nós acoplados</source>
        <translation>coupled nodes</translation>
    </message>
    <message>
        <source>estações</source>
        <translation>stations</translation>
    </message>
    <message>
        <source>Nós acoplados fora da grade %1: %2</source>
        <translation>Coupled nodes outside grid %1: %2</translation>
    </message>
    <message>
        <source>Defina um roteiro para rodar o modelo de propagação de onda.</source>
        <translation>Define a script to run the wave propagation model.</translation>
    </message>
    <message>
        <source>O tempo inícial do roteiro do modelo de propagação de onda deve ser igual ao tempo inícial do modelo hidrodinâmico.</source>
        <translation>The initial time of the wave propagation script must equal the initial time of the hydrodynamic model.</translation>
    </message>
    <message>
        <source>Não foi definido nenhum nó de acoplamento dos resultados do modelo de propagação de onda.</source>
        <translation>No coupling node was defined for the wave propagation results.</translation>
    </message>
    <message>
        <source>Os nós listados abaixo, estão fora da área de registro de algum MPO.</source>
        <translation>The nodes listed below lie outside the recording area of some wave propagation model.</translation>
    </message>
    <message>
        <source>A amplitude para a onda de período %g é maior que fisicamente possível, no tempo %g</source>
        <translation>The amplitude of the wave of period %g is larger than physically possible, at time %g</translation>
    </message>
    <message>
        <source>O modelo %s é espectral e não pode ser acoplado ao modelo hidrodinâmico.</source>
        <translation>Model %s is spectral and cannot be coupled to the hydrodynamic model.</translation>
    </message>
    <message>
        <source>Tempo(s): %s</source>
        <translation>Time(s): %s</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>h = -Z do Fundo</source>
        <translation>h = -Bed Z</translation>
    </message>
    <message>
        <source>Acha</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Elemento</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Malha 1D:</source>
        <translation>1D Mesh:</translation>
    </message>
    <message>
        <source>Seção 1D</source>
        <translation>1D Section</translation>
    </message>
    <message>
        <source>Edição de Estrutura</source>
        <translation>Structure Editing</translation>
    </message>
    <message>
        <source>Geração de Malha</source>
        <translation>Mesh Generation</translation>
    </message>
    <message>
        <source>Lado Médio (m)</source>
        <translation>Mean Side (m)</translation>
    </message>
    <message>
        <source>Edição de Contorno</source>
        <translation>Contour Editing</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Busca:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Primeiro registro</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Registro anterior</source>
        <translation>Prior record</translation>
    </message>
    <message>
        <source>Próximo registro</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Último registro</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Insere registro</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Remove registro</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Edita registro</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <source>Grava edição</source>
        <translation>Post edit</translation>
    </message>
    <message>
        <source>Cancela edição</source>
        <translation>Cancel edit</translation>
    </message>
    <message>
        <source>Atualiza dados</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>Desfaz</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Sai</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Gráfico %1</source>
        <translation>Graph %1</translation>
    </message>
    <message>
        <source>Definição de Consultas - %1</source>
        <translation>Query Definition - %1</translation>
    </message>
    <message>
        <source>Definição</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Construtor</source>
        <translation>Builder</translation>
    </message>
    <message>
        <source>Tempo (Data hh:mm)</source>
        <translation>Time (Date hh:mm)</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>A malha 1D foi modificada, se existirem, os resultados dos modelos associados serão removidos. Confirma as alterações?</source>
        <translation>The 1D mesh was modified; the results of its models, if any, will be removed. Confirm the changes?</translation>
    </message>
    <message>
        <source>A malha 1D foi alterada, se existirem, os modelos associados serão removidos. Confirma as alterações?</source>
        <translation>The 1D mesh was changed; its models, if any, will be removed. Confirm the changes?</translation>
    </message>
    <message>
        <source>Remove a seleção dos nós?</source>
        <translation>Clear the node selection?</translation>
    </message>
    <message>
        <source>Remove a seleção dos elementos?</source>
        <translation>Clear the element selection?</translation>
    </message>
    <message>
        <source>Defina um contorno antes de gerar a malha.</source>
        <translation>Define a contour before generating the mesh.</translation>
    </message>
    <message>
        <source>Existe contorno ainda aberto.</source>
        <translation>A contour is still open.</translation>
    </message>
    <message>
        <source>Algum contorno intercepta a malha existente. Para gerar nova malha, a existente será removida, caso queira mantê-la crie antes uma cópia desta malha usando as Ferramentas do Corvane na tela principal. Confirma remover a malha existente?</source>
        <translation>A contour crosses the existing mesh. To generate a new mesh the existing one will be removed; to keep it, first make a copy of this mesh with the Corvane Tools of the main window. Remove the existing mesh?</translation>
    </message>
    <message>
        <source>Lado Médio (°)</source>
        <translation>Mean Side (°)</translation>
    </message>
    <message>
        <source>Malha adequada.</source>
        <translation>Mesh is adequate.</translation>
    </message>
    <message>
        <source>O arquivo de contorno esta muito fora da malha. Ele será ignorado.</source>
        <translation>The outline file lies far outside the mesh. It will be ignored.</translation>
    </message>
    <message>
        <source>Elemento: </source>
        <translation>Element: </translation>
    </message>
    <message>
        <source>Coordenadas do Cursor:</source>
        <translation>Cursor Coordinates:</translation>
    </message>
    <message>
        <source>Coordenadas:</source>
        <translation>Coordinates:</translation>
    </message>
    <message>
        <source>Z do Fundo</source>
        <translation>Bed Z</translation>
    </message>
    <message>
        <source>Área de Influência</source>
        <translation>Area of Influence</translation>
    </message>
    <message>
        <source>Limite de Erosão</source>
        <translation>Erosion Limit</translation>
    </message>
    <message>
        <source>Dados de Fronteira de Terra:</source>
        <translation>Land Boundary Data:</translation>
    </message>
    <message>
        <source>Dados de Fronteira de Água:</source>
        <translation>Water Boundary Data:</translation>
    </message>
    <message>
        <source>Malha 1D: </source>
        <translation>1D Mesh: </translation>
    </message>
    <message>
        <source>Seção</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>   Perfil: (Distância da ME,h = -Z,Rugosidade)</source>
        <translation>   Profile: (Distance from LB,h = -Z,Roughness)</translation>
    </message>
    <message>
        <source>   Perfil: (Distância da ME,h = -Z)</source>
        <translation>   Profile: (Distance from LB,h = -Z)</translation>
    </message>
    <message>
        <source>Ainda não definido</source>
        <translation>Not yet defined</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Nó interno</source>
        <translation>Internal node</translation>
    </message>
    <message>
        <source>Da Seção %s Até Seção %s</source>
        <translation>From Section %s To Section %s</translation>
    </message>
    <message>
        <source>Número de nó inválido.</source>
        <translation>Invalid node number.</translation>
    </message>
    <message>
        <source>h = -Z do fundo (m)</source>
        <translation>h = -bed Z (m)</translation>
    </message>
    <message>
        <source>Interior do domínio</source>
        <translation>Domain Interior</translation>
    </message>
    <message>
        <source>Principal a Jus. de Confl.</source>
        <translation>Main Downstream of Confl.</translation>
    </message>
    <message>
        <source>Secundário de Confluência</source>
        <translation>Confluence Tributary</translation>
    </message>
    <message>
        <source>Principal a Mon. de Confl.</source>
        <translation>Main Upstream of Confl.</translation>
    </message>
    <message>
        <source>Fronteira de Montante</source>
        <translation>Upstream Boundary</translation>
    </message>
    <message>
        <source>%d Modelo(s) de Transporte Euleriano</source>
        <translation>%d Eulerian Transport Model(s)</translation>
    </message>
    <message>
        <source>%d Modelo(s) de Qualidade de Água</source>
        <translation>%d Water Quality Model(s)</translation>
    </message>
    <message>
        <source>%d Modelo(s) de Transporte Lagrangeano</source>
        <translation>%d Lagrangian Transport Model(s)</translation>
    </message>
    <message>
        <source>%d Modelo(s) de Sedimento Não Coesivos</source>
        <translation>%d Non-Cohesive Sediment Model(s)</translation>
    </message>
    <message>
        <source>%d Modelo(s) de Sedimento Coesivos</source>
        <translation>%d Cohesive Sediment Model(s)</translation>
    </message>
    <message>
        <source>O modelo não pode ser removido pois existe(m) modelo(s) usando os seus resultados: </source>
        <translation>The model cannot be removed because there are models using its results: </translation>
    </message>
    <message>
        <source>&amp;Parâmetros</source>
        <translation>&amp;Parameters</translation>
    </message>
    <message>
        <source>Infiltração &amp;&amp; Viscosidade</source>
        <translation>Infiltration &amp;&amp; Viscosity</translation>
    </message>
    <message>
        <source>Dados Meteorológicos</source>
        <translation>Meteorological Data</translation>
    </message>
    <message>
        <source>Condições &amp;Iniciais</source>
        <translation>&amp;Initial Conditions</translation>
    </message>
    <message>
        <source>&amp;Absorção</source>
        <translation>&amp;Absorption</translation>
    </message>
    <message>
        <source>Estruturas</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>&amp;Resultados</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>Não Executado</source>
        <translation>Not Run</translation>
    </message>
    <message>
        <source>Não Executado &amp; Verificado</source>
        <translation>Not Run &amp; Verified</translation>
    </message>
    <message>
        <source>Executando</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Rodou sem Erros</source>
        <translation>Ran without Errors</translation>
    </message>
    <message>
        <source>Rodou Parcialmente</source>
        <translation>Ran Partially</translation>
    </message>
    <message>
        <source>Resultados parciais aceitos</source>
        <translation>Partial results accepted</translation>
    </message>
    <message>
        <source>Execução interrompida</source>
        <translation>Run interrupted</translation>
    </message>
    <message>
        <source>Cancelado pelo usuário</source>
        <translation>Cancelled by the user</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Superfície</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Fundo</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Abaixo</source>
        <translation>Below</translation>
    </message>
    <message>
        <source>MH - Modelos Hidrodinâmicos</source>
        <translation>HM - Hydrodynamic Models</translation>
    </message>
    <message>
        <source>Parâmetros da Execução</source>
        <translation>Run Parameters</translation>
    </message>
    <message>
        <source>Resolve utilizando</source>
        <translation>Solve using</translation>
    </message>
    <message>
        <source>Convergência</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Permanência</source>
        <translation>Permanence</translation>
    </message>
    <message>
        <source>Otimiza GMRES</source>
        <translation>Optimise GMRES</translation>
    </message>
    <message>
        <source>Modo de Integração</source>
        <translation>Integration Mode</translation>
    </message>
    <message>
        <source>Mais rápido (5º grau)</source>
        <translation>Faster (5th degree)</translation>
    </message>
    <message>
        <source>Mais preciso (7º grau)</source>
        <translation>More accurate (7th degree)</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Método de Solução</source>
        <translation>Solution Method</translation>
    </message>
    <message>
        <source>Resíduos Ponderados</source>
        <translation>Weighted Residuals</translation>
    </message>
    <message>
        <source>Direto (em testes)</source>
        <translation>Direct (in testing)</translation>
    </message>
    <message>
        <source>Num. Termos</source>
        <translation>Num. Terms</translation>
    </message>
    <message>
        <source>Coordenada Z</source>
        <translation>Z Coordinate</translation>
    </message>
    <message>
        <source>Os dados foram verificados e estão consistentes.</source>
        <translation>The data were verified and are consistent.</translation>
    </message>
    <message>
        <source>Aceita os resultados parciais?</source>
        <translation>Accept the partial results?</translation>
    </message>
    <message>
        <source>Num. Courant: Máximo = %6.2e; Médio = %6.2e</source>
        <translation>Courant No.: Maximum = %6.2e; Mean = %6.2e</translation>
    </message>
    <message>
        <source>Num. Courant: Máximo = %3.1f; Médio = %3.1f</source>
        <translation>Courant No.: Maximum = %3.1f; Mean = %3.1f</translation>
    </message>
    <message>
        <source>O valor do lado médio não pode ser 0.</source>
        <translation>The mean side cannot be 0.</translation>
    </message>
    <message>
        <source>O tamanho mínimo do elemento não pode ser maior que o máximo.</source>
        <translation>The minimum element size cannot be greater than the maximum.</translation>
    </message>
    <message>
        <source>A malha foi alterada, se existirem, os modelos associados serão removidos. A malha será otimizada, pois elementos foram removidos/incluidos. Confirma as alterações?</source>
        <translation>The mesh was changed; its models, if any, will be removed. The mesh will be optimised, since elements were removed/added. Confirm the changes?</translation>
    </message>
    <message>
        <source>  De   : </source>
        <translation>  From : </translation>
    </message>
    <message>
        <source>  Para : </source>
        <translation>  To   : </translation>
    </message>
    <message>
        <source>Distância: </source>
        <translation>Distance: </translation>
    </message>
    <message>
        <source>Distância Total: </source>
        <translation>Total Distance: </translation>
    </message>
    <message>
        <source>Ângulo_X:  </source>
        <translation>Angle_X:  </translation>
    </message>
    <message>
        <source>Edita Nó</source>
        <translation>Edit Node</translation>
    </message>
    <message>
        <source>Edita Fronteira</source>
        <translation>Edit Boundary</translation>
    </message>
    <message>
        <source>Define Estação</source>
        <translation>Define Station</translation>
    </message>
    <message>
        <source>Marca Nó</source>
        <translation>Mark Node</translation>
    </message>
    <message>
        <source>Desmarca Nó</source>
        <translation>Unmark Node</translation>
    </message>
    <message>
        <source>Desmarca Todos Nós</source>
        <translation>Unmark All Nodes</translation>
    </message>
    <message>
        <source>Edita Seção</source>
        <translation>Edit Section</translation>
    </message>
    <message>
        <source>Insere Seção</source>
        <translation>Insert Section</translation>
    </message>
    <message>
        <source>Remove Seção</source>
        <translation>Remove Section</translation>
    </message>
    <message>
        <source>Modelo de Transporte</source>
        <translation>Transport Model</translation>
    </message>
    <message>
        <source>Tempo Transição</source>
        <translation>Transition Time</translation>
    </message>
    <message>
        <source>Escalar: Limite</source>
        <translation>Scalar: Limit</translation>
    </message>
    <message>
        <source>Escalar: (Tipo, Valor)</source>
        <translation>Scalar: (Type, Value)</translation>
    </message>
    <message>
        <source>Inclui Pontos</source>
        <translation>Insert Points</translation>
    </message>
    <message>
        <source>Remove Pontos</source>
        <translation>Remove Points</translation>
    </message>
    <message>
        <source>Move Pontos</source>
        <translation>Move Points</translation>
    </message>
    <message>
        <source>Insere Vários Pontos</source>
        <translation>Insert Several Points</translation>
    </message>
    <message>
        <source>Remove o contorno selecionado</source>
        <translation>Remove the selected outline</translation>
    </message>
    <message>
        <source>Azimutes menores que 140 - AngLTC-Norte serão rebatidos para este valor. Azimutes maiores que 220 - AngLTC-Norte serão rebatidos para este valor. Para evitar isso, recomenda-se ajustar os dados de ondas incidentes ou ajustar as Grades de Propagação de Ondas e os Ângulos LTC-Norte. Considere que em cada GPO os azimutes incidentes devem ficar entre (140 – AngLTC-Norte) e (220 – AngLTC-Norte).</source>
        <translation>Azimuths smaller than 140 - AngLTC-North will be folded back to this value. Azimuths larger than 220 - AngLTC-North will be folded back to this value. To avoid this, adjust the incident wave data or adjust the Wave Propagation Grids and the LTC-North angles. Note that in each wave propagation grid the incident azimuths must lie between (140 – AngLTC-North) and (220 – AngLTC-North).</translation>
    </message>
    <message>
        <source>Há algum MPO acoplado a este MH que está com Batimetria vinculada a outro MH e/ou outra Malha. Supondo que haja compatibilidade entre o MPO e este MH e sua Malha, siga uma das opções:&#xd;1. Edita a aba de Batimetria do MPO existente e mude a vinculação para este MH e sua Malha.&#xd;2. Cria novo MPO, pode ser por cópia, e edita a aba de Batimetria vinculando a este MH e sua Malha.&#xd;3. Na aba de Batimetria do MPO existente deixe vazios os itens para acrescentar dados de Malha e de MH.</source>
        <translation>A wave propagation model coupled to this hydrodynamic model has its bathymetry linked to another hydrodynamic model and/or another mesh. Assuming the wave propagation model is compatible with this hydrodynamic model and its mesh, take one of these options:&#xd;1. Edit the Bathymetry tab of the existing wave propagation model and change the link to this hydrodynamic model and its mesh.&#xd;2. Create a new wave propagation model, by copy if you like, and edit its Bathymetry tab to link it to this hydrodynamic model and its mesh.&#xd;3. In the Bathymetry tab of the existing wave propagation model leave empty the items for adding mesh and hydrodynamic model data.</translation>
    </message>
    <message>
        <source>Tempos de Simulação</source>
        <translation>Simulation Times</translation>
    </message>
    <message>
        <source>Tempo inicial (s)</source>
        <translation>Start time (s)</translation>
    </message>
    <message>
        <source>Tempo final (s)</source>
        <translation>End time (s)</translation>
    </message>
    <message>
        <source>Passo de tempo (s)</source>
        <translation>Time step (s)</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Subdiretório</source>
        <translation>Subfolder</translation>
    </message>
    <message>
        <source>Intervalo dos mapas (s)</source>
        <translation>Map interval (s)</translation>
    </message>
    <message>
        <source>Intervalo das estações (s)</source>
        <translation>Station interval (s)</translation>
    </message>
    <message>
        <source>Pontos na vertical</source>
        <translation>Vertical points</translation>
    </message>
    <message>
        <source>Erro ao fechar tabelas do MH: </source>
        <translation>Error closing the hydrodynamic model tables: </translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Executa...</source>
        <translation>Run...</translation>
    </message>
    <message>
        <source>Visualizar Malha...</source>
        <translation>View Mesh...</translation>
    </message>
    <message>
        <source>O número de termos do GMRES não pode ser 0.</source>
        <translation>The number of GMRES terms cannot be 0.</translation>
    </message>
    <message>
        <source>Tolerância de permanência menor que o valor mínimo permitido (1.0E-8).</source>
        <translation>Permanence tolerance smaller than the minimum allowed value (1.0E-8).</translation>
    </message>
    <message>
        <source>Tolerância de permanência maior que o valor máximo permitido (1.0E-4).</source>
        <translation>Permanence tolerance larger than the maximum allowed value (1.0E-4).</translation>
    </message>
    <message>
        <source>Valores recomendáveis do número de termos mínimo são entre 5 e 12. Continua?</source>
        <translation>Recommended values of the minimum number of terms lie between 5 and 12. Continue?</translation>
    </message>
    <message>
        <source>Nada a fazer, tempo inicial e final são iguais.</source>
        <translation>Nothing to do, start and end times are equal.</translation>
    </message>
    <message>
        <source>Os tempos inicial e final são iguais. Deseja mudar o estado do modelo para Rodou sem Erros?</source>
        <translation>The start and end times are equal. Do you want to change the model state to Ran without Errors?</translation>
    </message>
    <message>
        <source>O instante final da simulação deve ser superior ao instante de recomeço da simulação.</source>
        <translation>The end time of the simulation must be later than the restart time of the simulation.</translation>
    </message>
    <message>
        <source>Comparar resultados de modelos similares obtidos com passos de tempo diferentes pode ser inconsistente. Continua?</source>
        <translation>Comparing results of similar models obtained with different time steps may be inconsistent. Continue?</translation>
    </message>
    <message>
        <source>Não existe um resultado de modelo de sedimento (MS) para o tempo inicial especificado do modelo hidrodinâmico. O tempo mais próximo é: %s. Opções: 1) Reiniciar do último tempo do MS. Neste caso clique Não e selecione o tempo de reinício no MH = MS. 2) Reiniciar do último tempo do MH admitindo como aproximação válida o resultado mais próximo do MS. Neste caso clique Sim. </source>
        <translation>There is no result of the sediment model (MS) at the given start time of the hydrodynamic model. The nearest time is: %s. Options: 1) Restart from the last time of the MS. In this case click No and select the restart time in the MH = MS. 2) Restart from the last time of the MH, taking the nearest result of the MS as a valid approximation. In this case click Yes. </translation>
    </message>
    <message>
        <source>O passo de tempo do modelo de sedimento deve ser  múltiplo do passo de tempo do modelo hidrodinâmico.</source>
        <translation>The time step of the sediment model must be a multiple of the time step of the hydrodynamic model.</translation>
    </message>
    <message>
        <source>O passo de tempo do modelo de sedimentos deve ser um múltiplo do intervalo de tempo dos resultados espaciais.</source>
        <translation>The time step of the sediment model must be a multiple of the time interval of the spatial results.</translation>
    </message>
    <message>
        <source>Não existe um resultado de modelo de sedimento coesivo (MSC) para o tempo inicial especificado do modelo hidrodinâmico. O tempo mais próximo é: %s. Opções: 1) Reiniciar do último tempo do MSC. Neste caso clique Não e selecione o tempo de reinício no MH = MSC. 2) Reiniciar do último tempo do MH admitindo como aproximação válida o resultado mais próximo do MSC. Neste caso clique Sim. </source>
        <translation>There is no result of the cohesive sediment model (MSC) at the given start time of the hydrodynamic model. The nearest time is: %s. Options: 1) Restart from the last time of the MSC. In this case click No and select the restart time in the MH = MSC. 2) Restart from the last time of the MH, taking the nearest result of the MSC as a valid approximation. In this case click Yes. </translation>
    </message>
    <message>
        <source>O passo de tempo do modelo de sedimento coesivo deve ser múltiplo do passo de tempo do modelo hidrodinâmico.</source>
        <translation>The time step of the cohesive sediment model must be a multiple of the time step of the hydrodynamic model.</translation>
    </message>
    <message>
        <source>O passo de tempo do modelo de sedimentos coesivos deve ser um múltiplo intervalo de tempo dos resultados espaciais.</source>
        <translation>The time step of the cohesive sediment model must be a multiple of the time interval of the spatial results.</translation>
    </message>
    <message>
        <source>O passo de tempo do modelo de qualidade de água deve ser  múltiplo do passo de tempo do modelo hidrodinâmico.</source>
        <translation>The time step of the water quality model must be a multiple of the time step of the hydrodynamic model.</translation>
    </message>
    <message>
        <source>O passo de tempo do modelo de qualidade de água deve ser um múltiplo intervalo de tempo dos resultados espaciais.</source>
        <translation>The time step of the water quality model must be a multiple of the time interval of the spatial results.</translation>
    </message>
    <message>
        <source>O peso de ponderação da interface de %s do filtro é maior que 0.5! Continua?</source>
        <translation>The weight of the %s interface of the filter is larger than 0.5! Continue?</translation>
    </message>
    <message>
        <source>vazão nodal e elevação</source>
        <translation>nodal discharge and elevation</translation>
    </message>
    <message>
        <source>Os resultados existentes serão perdidos. Deseja continuar?</source>
        <translation>The existing results will be lost. Do you want to continue?</translation>
    </message>
    <message>
        <source>Serão gerados resultados espaciais a cada passo de tempo. Continua?</source>
        <translation>Spatial results will be written at every time step. Continue?</translation>
    </message>
    <message>
        <source>Os dados de vento do modelo hidrodinâmico serão copiados para o modelo de geração de ondas. Continua?</source>
        <translation>The wind data of the hydrodynamic model will be copied to the wave generation model. Continue?</translation>
    </message>
    <message>
        <source>O programa esta executando. Deseja cancelar a execução?</source>
        <translation>The program is running. Do you want to cancel the run?</translation>
    </message>
    <message>
        <source>Tempos: Decorrido = %s ; Restante = %s</source>
        <translation>Times: Elapsed = %s ; Remaining = %s</translation>
    </message>
    <message>
        <source>Lendo Informações...</source>
        <translation>Reading Information...</translation>
    </message>
    <message>
        <source>Executando MH</source>
        <translation>Running MH</translation>
    </message>
    <message>
        <source>Desempenho: </source>
        <translation>Performance: </translation>
    </message>
    <message>
        <source>Num. Courant: </source>
        <translation>Courant No.: </translation>
    </message>
    <message>
        <source>Tol. Convergência =</source>
        <translation>Conv. Tolerance =</translation>
    </message>
    <message>
        <source>Tol. Permanência =</source>
        <translation>Perm. Tolerance =</translation>
    </message>
    <message>
        <source>Termos de Pré Cond. = </source>
        <translation>Precond. Terms = </translation>
    </message>
    <message>
        <source>Iterações = </source>
        <translation>Iterations = </translation>
    </message>
    <message>
        <source>Tol. Perm. Min. = </source>
        <translation>Min. Perm. Tol. = </translation>
    </message>
    <message>
        <source>Tol. Conv. Min. = </source>
        <translation>Min. Conv. Tol. = </translation>
    </message>
    <message>
        <source>Num. Termos Min. = %d</source>
        <translation>Min. No. of Terms = %d</translation>
    </message>
    <message>
        <source>Num. Termos Padrão = %d</source>
        <translation>Default No. of Terms = %d</translation>
    </message>
    <message>
        <source>Passo Tempo = %6.2f</source>
        <translation>Time Step = %6.2f</translation>
    </message>
    <message>
        <source>%s seg/dt = %s x o tempo real</source>
        <translation>%s s/dt = %s x real time</translation>
    </message>
    <message>
        <source>Fim da Execução do Modelo Hidrodinâmico</source>
        <translation>End of the Hydrodynamic Model Run</translation>
    </message>
    <message>
        <source>Interrupção da Execução do Modelo Hidrodinâmico</source>
        <translation>Interruption of the Hydrodynamic Model Run</translation>
    </message>
    <message>
        <source>%s segundos/passo tempo</source>
        <translation>%s seconds/time step</translation>
    </message>
    <message>
        <source>Tempo decorrido: </source>
        <translation>Elapsed time: </translation>
    </message>
    <message>
        <source>Ganho: %s x o tempo real</source>
        <translation>Gain: %s x real time</translation>
    </message>
    <message>
        <source>Cancelar Execução</source>
        <translation>Cancel Run</translation>
    </message>
    <message>
        <source>Gerando base de dados de fronteira para os modelos de transporte...</source>
        <translation>Generating the boundary database for the transport models...</translation>
    </message>
    <message>
        <source>Verificando os dados</source>
        <translation>Checking the data</translation>
    </message>
    <message>
        <source>O título do modelo é de preenchimento obrigatório.</source>
        <translation>The model title is required.</translation>
    </message>
    <message>
        <source>O nome do subdiretório especificado é inválido.</source>
        <translation>The given subfolder name is invalid.</translation>
    </message>
    <message>
        <source>O subdiretório especificado já existe. Utiliza o nome anterior?</source>
        <translation>The given subfolder already exists. Use the previous name?</translation>
    </message>
    <message>
        <source>O modelo de geração de onda selecionado já esta associado a outro modelo hidrodinamico.</source>
        <translation>The selected wave generation model is already associated with another hydrodynamic model.</translation>
    </message>
    <message>
        <source>Para editar este modelo, serão removidos todos os resultados associados.%s Confirma?</source>
        <translation>To edit this model, all associated results will be removed.%s Confirm?</translation>
    </message>
    <message>
        <source>Continua Execução</source>
        <translation>Continue Run</translation>
    </message>
    <message>
        <source>Passo Tempo (s)</source>
        <translation>Time Step (s)</translation>
    </message>
    <message>
        <source>Executa</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Interface de Vazão Nodal e Elevação</source>
        <translation>Nodal Discharge and Elevation Interface</translation>
    </message>
    <message>
        <source>Interface de Elevação</source>
        <translation>Elevation Interface</translation>
    </message>
    <message>
        <source>Interface de Velocidade</source>
        <translation>Velocity Interface</translation>
    </message>
    <message>
        <source>                   vezes a cada passo de tempo</source>
        <translation>                   times per time step</translation>
    </message>
    <message>
        <source>uma vez a cada                       passo(s) de tempo</source>
        <translation>once every                       time step(s)</translation>
    </message>
    <message>
        <source>Nenhuma vez</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Peso de Ponderação:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Meio Poroso-Rugoso</source>
        <translation>Rough Porous Medium</translation>
    </message>
    <message>
        <source>Meio Poroso</source>
        <translation>Porous Medium</translation>
    </message>
    <message>
        <source>Filme Superficial</source>
        <translation>Surface Film</translation>
    </message>
    <message>
        <source>Meio Poroso (Se estiver amarelo, ajuste parâmetros)  </source>
        <translation>Porous Medium (If yellow, adjust the parameters)  </translation>
    </message>
    <message>
        <source>Permeabilidade</source>
        <translation>Permeability</translation>
    </message>
    <message>
        <source>De Transição (ET)</source>
        <translation>Transition (ET)</translation>
    </message>
    <message>
        <source>Meio Poroso (EMP)</source>
        <translation>Porous Medium (EMP)</translation>
    </message>
    <message>
        <source>Assimetria</source>
        <translation>Asymmetry</translation>
    </message>
    <message>
        <source>Calibra Celeridade</source>
        <translation>Celerity Calibration</translation>
    </message>
    <message>
        <source>Estimador de Parâmetros</source>
        <translation>Parameter Estimator</translation>
    </message>
    <message>
        <source>Z=-h (mínimo)</source>
        <translation>Z=-h (minimum)</translation>
    </message>
    <message>
        <source>NA mín. esperado</source>
        <translation>Expected min. WL</translation>
    </message>
    <message>
        <source>H com meio poroso</source>
        <translation>H with porous medium</translation>
    </message>
    <message>
        <source>Limites dos Parâmetros </source>
        <translation>Parameter Limits </translation>
    </message>
    <message>
        <source>EMP Máxima</source>
        <translation>Maximum EMP</translation>
    </message>
    <message>
        <source>Permeabilidade Máxima</source>
        <translation>Maximum Permeability</translation>
    </message>
    <message>
        <source>ET Máxima</source>
        <translation>Maximum ET</translation>
    </message>
    <message>
        <source>ET Mínima</source>
        <translation>Minimum ET</translation>
    </message>
    <message>
        <source>Velocidades no meio poroso rugoso</source>
        <translation>Velocities in the rough porous medium</translation>
    </message>
    <message>
        <source>Admite velocidades residuais</source>
        <translation>Allows residual velocities</translation>
    </message>
    <message>
        <source>Velocidades nulas</source>
        <translation>Zero velocities</translation>
    </message>
    <message>
        <source>Espessura Meio Poroso Rugoso (m)</source>
        <translation>Rough Porous Medium Thickness (m)</translation>
    </message>
    <message>
        <source>Fator de Rugosidade</source>
        <translation>Roughness Factor</translation>
    </message>
    <message>
        <source>Acerto de Data Inicial</source>
        <translation>Start Date Correction</translation>
    </message>
    <message>
        <source>Termos das Equações</source>
        <translation>Equation Terms</translation>
    </message>
    <message>
        <source>&amp;Interfaces Dissipativas</source>
        <translation>&amp;Dissipative Interfaces</translation>
    </message>
    <message>
        <source>Alaga &amp;&amp; Seca</source>
        <translation>Wetting &amp;&amp; Drying</translation>
    </message>
    <message>
        <source>Ondas</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Atenção: No fundo a velocidade é sempre nula.</source>
        <translation>Note: At the bottom the velocity is always zero.</translation>
    </message>
    <message>
        <source>Já foi cadastra esta profundidade.</source>
        <translation>This depth has already been entered.</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Insere uma estação</source>
        <translation>Inserts a station</translation>
    </message>
    <message>
        <source>Remove a estação selecionada na tabela ao lado</source>
        <translation>Removes the station selected in the table beside</translation>
    </message>
    <message>
        <source>Importa as coordenadas das estações</source>
        <translation>Imports the coordinates of the stations</translation>
    </message>
    <message>
        <source>Geração de resultados para mapas</source>
        <translation>Result generation for maps</translation>
    </message>
    <message>
        <source>Nível Z</source>
        <translation>Z Level</translation>
    </message>
    <message>
        <source>Insere um novo nível</source>
        <translation>Inserts a new level</translation>
    </message>
    <message>
        <source>Remove o nível selecionado</source>
        <translation>Removes the selected level</translation>
    </message>
    <message>
        <source>Profundidade (m)</source>
        <translation>Depth (m)</translation>
    </message>
    <message>
        <source>Insere uma nova profundidade</source>
        <translation>Inserts a new depth</translation>
    </message>
    <message>
        <source>Remove a profundidade selecionada</source>
        <translation>Removes the selected depth</translation>
    </message>
    <message>
        <source>Confirma a remoção da estação?</source>
        <translation>Confirm the removal of the station?</translation>
    </message>
    <message>
        <source>As coordenadas da estação ou o número do nó são de preenchimento obrigatório.</source>
        <translation>The coordinates of the station or the node number are required.</translation>
    </message>
    <message>
        <source>O número do nó não pode ser 0.</source>
        <translation>The node number cannot be 0.</translation>
    </message>
    <message>
        <source>O Número do nó não pode ser maior que o total de nós da malha (%s).</source>
        <translation>The node number cannot be larger than the total number of nodes of the mesh (%s).</translation>
    </message>
    <message>
        <source>A posição definida para a estação está muito próxima da posição do nó %d. Escolha este nó para definir a estação. Confirma o posicionamento da estação neste nó?</source>
        <translation>The position given for the station is very close to the position of node %d. Choose this node to define the station. Confirm placing the station at this node?</translation>
    </message>
    <message>
        <source>As coordenadas dadas são de um ponto fora da malha! De coordenadas de ponto dentro da malha.</source>
        <translation>The given coordinates are of a point outside the mesh! Give the coordinates of a point inside the mesh.</translation>
    </message>
    <message>
        <source>Já existe uma estação no nó especificado.</source>
        <translation>There is already a station at the given node.</translation>
    </message>
    <message>
        <source>Deseja remover as estações existentes?</source>
        <translation>Do you want to remove the existing stations?</translation>
    </message>
    <message>
        <source>Não foi possível incluir a estação %s.</source>
        <translation>The station %s could not be included.</translation>
    </message>
    <message>
        <source>Confirma a remoção do plano?</source>
        <translation>Confirm the removal of the plane?</translation>
    </message>
    <message>
        <source>Confirma a remoção da profundidade?</source>
        <translation>Confirm the removal of the depth?</translation>
    </message>
    <message>
        <source>Desvincule o modelo de sedimento não coesivo acoplado antes de alterar a malha.</source>
        <translation>Detach the coupled non-cohesive sediment model before changing the mesh.</translation>
    </message>
    <message>
        <source>Desvincule o modelo de sedimento coesivo acoplado antes de alterar a malha.</source>
        <translation>Detach the coupled cohesive sediment model before changing the mesh.</translation>
    </message>
    <message>
        <source>Desvincule o modelo de ondas acoplado antes de alterar a malha.</source>
        <translation>Detach the coupled wave model before changing the mesh.</translation>
    </message>
    <message>
        <source>Desvincule o modelo de salinidade &amp; temperatura acoplado antes de alterar a malha.</source>
        <translation>Detach the coupled salinity &amp; temperature model before changing the mesh.</translation>
    </message>
    <message>
        <source>Os resultados serão removidos, mas porque as malhas são compatíveis, as condições de fronteiras podem ser mantidas. Confirma?</source>
        <translation>The results will be removed, but because the meshes are compatible the boundary conditions can be kept. Confirm?</translation>
    </message>
    <message>
        <source>As condições de fronteira e os resultados que possam existir serão removidos, inclusive as do modelo de transporte. Confirma?</source>
        <translation>The boundary conditions and any results will be removed, including those of the transport model. Confirm?</translation>
    </message>
    <message>
        <source>Foram definidas %d novas estações. Confirma as alterações?</source>
        <translation>%d new stations were defined. Confirm the changes?</translation>
    </message>
    <message>
        <source>Para salvar as novas estações incluidas neste modelo realizadas durante a visualização, serão removidos todos os resultados deste modelo e dos modelos de transporte associados. Confirma as alterações?</source>
        <translation>To save the new stations added to this model while viewing, all results of this model and of its transport models will be removed. Confirm the changes?</translation>
    </message>
    <message>
        <source>Foram alteradas as condições de fronteira de %d nós.</source>
        <translation>The boundary conditions of %d nodes were changed.</translation>
    </message>
    <message>
        <source>Foram alteradas as condições de fronteira de %d nós. Confirma as alterações?</source>
        <translation>The boundary conditions of %d nodes were changed. Confirm the changes?</translation>
    </message>
    <message>
        <source>O nó %d não faz parte do contorno, na linha %d.</source>
        <translation>Node %d is not on the boundary, on line %d.</translation>
    </message>
    <message>
        <source>A área de transferência não contém texto.</source>
        <translation>The clipboard holds no text.</translation>
    </message>
    <message>
        <source>Erro ocorrido durante a importação da fronteira aberta - %s.</source>
        <translation>Error while importing the open boundary - %s.</translation>
    </message>
    <message>
        <source>0 - Vazão normal dada; vazão tangencial calculada.</source>
        <translation>0 - Normal discharge given; tangential discharge computed.</translation>
    </message>
    <message>
        <source>1 - Vazão normal e tangencial são calculadas.</source>
        <translation>1 - Normal and tangential discharge are computed.</translation>
    </message>
    <message>
        <source>2 - Vazão e ângulo normal são dados, vazão tangencial calculada.</source>
        <translation>2 - Discharge and normal angle given, tangential discharge computed.</translation>
    </message>
    <message>
        <source>3 - Vazão normal é dada; vazão tangencial = 0.</source>
        <translation>3 - Normal discharge given; tangential discharge = 0.</translation>
    </message>
    <message>
        <source>4 - Canto convexo protuberante.</source>
        <translation>4 - Protruding convex corner.</translation>
    </message>
    <message>
        <source>5 - Canto côncavo morto (semelhante a 3 com velocidade normal = 0).</source>
        <translation>5 - Dead concave corner (like 3 with normal velocity = 0).</translation>
    </message>
    <message>
        <source>6 - Vazão e ângulo da normal são dados; vazão tangencial = 0.</source>
        <translation>6 - Discharge and normal angle given; tangential discharge = 0.</translation>
    </message>
    <message>
        <source>7 - Ângulo da normal é dado, vazão normal e tangencial são calculadas.</source>
        <translation>7 - Normal angle given, normal and tangential discharge computed.</translation>
    </message>
    <message>
        <source>8 - Talude da normal é dado, vazão normal e tangencial são calculadas.</source>
        <translation>8 - Normal slope given, normal and tangential discharge computed.</translation>
    </message>
    <message>
        <source>9 - Talude e ângulo são dados; vazão normal calculada; vazão tangencial = 0.</source>
        <translation>9 - Slope and angle given; normal discharge computed; tangential discharge = 0.</translation>
    </message>
    <message>
        <source>Vazão</source>
        <translation>Discharge</translation>
    </message>
    <message>
        <source>Níveis Váriaveis</source>
        <translation>Variable Levels</translation>
    </message>
    <message>
        <source>Seg</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>O eixo no formato data/hora só pode ser usado com a valores datados.</source>
        <translation>The date/time axis can only be used with dated values.</translation>
    </message>
    <message>
        <source>O intervalo de tempo deve ser maior que 0.</source>
        <translation>The time interval must be greater than 0.</translation>
    </message>
    <message>
        <source>O Programa Grapher não esta instalado.</source>
        <translation>The Grapher program is not installed.</translation>
    </message>
    <message>
        <source>&amp;Contornos</source>
        <translation>&amp;Contours</translation>
    </message>
    <message>
        <source>&amp;Abertos</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Terrestres</source>
        <translation>&amp;Land</translation>
    </message>
    <message>
        <source>Dif. Fase</source>
        <translation>Phase Diff.</translation>
    </message>
    <message>
        <source>O tipo do nó deve ser um valor entre 0 e 3</source>
        <translation>The node type must be a value between 0 and 3</translation>
    </message>
    <message>
        <source>h = - Z do fundo (m)</source>
        <translation>h = - Z of the bed (m)</translation>
    </message>
    <message>
        <source>Rugosidade (m)</source>
        <translation>Roughness (m)</translation>
    </message>
    <message>
        <source>Suaviza coordenadas X e Y</source>
        <translation>Smooth X and Y coordinates</translation>
    </message>
    <message>
        <source>Suaviza h = - Z</source>
        <translation>Smooth h = - Z</translation>
    </message>
    <message>
        <source>Suaviza rugosidade</source>
        <translation>Smooth roughness</translation>
    </message>
    <message>
        <source>Número de vezes</source>
        <translation>Number of passes</translation>
    </message>
    <message>
        <source>Limite Erosão (m)</source>
        <translation>Erosion Limit (m)</translation>
    </message>
    <message>
        <source>Tipo do Nó</source>
        <translation>Node Type</translation>
    </message>
    <message>
        <source>Ângulo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Nivel Médio</source>
        <translation>Mean Level</translation>
    </message>
    <message>
        <source>Fator Rad.</source>
        <translation>Rad. Factor</translation>
    </message>
    <message>
        <source>Ord.</source>
        <translation>Ord.</translation>
    </message>
    <message>
        <source>Importa as informações da fronteira aberta</source>
        <translation>Imports the open boundary data</translation>
    </message>
    <message>
        <source>Importa as elevações variáveis da fronteira aberta</source>
        <translation>Imports the variable elevations of the open boundary</translation>
    </message>
    <message>
        <source>Exporta as elevações variáveis da fronteira aberta</source>
        <translation>Exports the variable elevations of the open boundary</translation>
    </message>
    <message>
        <source>Insere um item</source>
        <translation>Inserts an item</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Talude</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Cota Alag.</source>
        <translation>Flood Level</translation>
    </message>
    <message>
        <source>Importa as informações da fronteira de terra</source>
        <translation>Imports the land boundary data</translation>
    </message>
    <message>
        <source>Importa os valores variáveis da fronteira de terra</source>
        <translation>Imports the variable values of the land boundary</translation>
    </message>
    <message>
        <source>Exporta as vazões/velocidades variáveis da fronteira de terra</source>
        <translation>Exports the variable discharges/velocities of the land boundary</translation>
    </message>
    <message>
        <source>Calcula os nós mortos da malha.</source>
        <translation>Computes the dead nodes of the mesh.</translation>
    </message>
    <message>
        <source>O modelo alterado já tem resultados. Alterar condições de fronteira pode tornar inconsistentes os resultados já obtidos. Para manter as alterações efetuadas recomenda-se remover os resultados já obtidos deste modelo e dos modelos de transporte associados.</source>
        <translation>The changed model already has results. Changing boundary conditions may make the results obtained inconsistent. To keep the changes it is recommended to remove the results of this model and of its transport models.</translation>
    </message>
    <message>
        <source>Selecione a opção desejada:</source>
        <translation>Select the desired option:</translation>
    </message>
    <message>
        <source>Altera a malha</source>
        <translation>Changes the mesh</translation>
    </message>
    <message>
        <source>Seleciona a Malha</source>
        <translation>Select the Mesh</translation>
    </message>
    <message>
        <source>Não Altera</source>
        <translation>No Change</translation>
    </message>
    <message>
        <source>Nó de Fronteira Aberta</source>
        <translation>Open Boundary Node</translation>
    </message>
    <message>
        <source>Vazão/Velocidade</source>
        <translation>Discharge/Velocity</translation>
    </message>
    <message>
        <source>Cota Alagamento</source>
        <translation>Flooding Level</translation>
    </message>
    <message>
        <source>Nível Médio</source>
        <translation>Mean Level</translation>
    </message>
    <message>
        <source>Fator de Radiação</source>
        <translation>Radiation Factor</translation>
    </message>
    <message>
        <source>0 - Ignora o ângulo dado e calcula utilizando a geometria da fronteira</source>
        <translation>0 - Ignores the given angle and computes it from the boundary geometry</translation>
    </message>
    <message>
        <source>1 - Angulo utilizado para condição de afluxo</source>
        <translation>1 - Angle used for the inflow condition</translation>
    </message>
    <message>
        <source>2 - Ângulo utilizado para condição de afluxo e efluxo</source>
        <translation>2 - Angle used for the inflow and outflow condition</translation>
    </message>
    <message>
        <source>Nó de Fronteira de Terra</source>
        <translation>Land Boundary Node</translation>
    </message>
    <message>
        <source>Cota de Alagamento</source>
        <translation>Flood Level</translation>
    </message>
    <message>
        <source>Valor da Cota do Fundo</source>
        <translation>Bed Level Value</translation>
    </message>
    <message>
        <source>Calcula Nós Mortos</source>
        <translation>Compute Dead Nodes</translation>
    </message>
    <message>
        <source>Ângulo Interno &lt;= :</source>
        <translation>Internal Angle &lt;= :</translation>
    </message>
    <message>
        <source>Marca nós candidatos a tipo 6 com afluxo</source>
        <translation>Mark inflow candidates as type 6</translation>
    </message>
    <message>
        <source>Edita o nó selecionado</source>
        <translation>Edits the selected node</translation>
    </message>
    <message>
        <source>Edita o nó de terra selecionado</source>
        <translation>Edits the selected land node</translation>
    </message>
    <message>
        <source>Erro ocorrido na atualização da base de dados.</source>
        <translation>Error while updating the database.</translation>
    </message>
    <message>
        <source>Nível Médio Variável</source>
        <translation>Variable Mean Level</translation>
    </message>
    <message>
        <source>Nível Médio Diferencial</source>
        <translation>Differential Mean Level</translation>
    </message>
    <message>
        <source>Ângulo X (graus)</source>
        <translation>X Angle (degrees)</translation>
    </message>
    <message>
        <source>Fator de Escala</source>
        <translation>Scale Factor</translation>
    </message>
    <message>
        <source>A coluna de água média não pode ser 0.</source>
        <translation>The mean water column cannot be 0.</translation>
    </message>
    <message>
        <source>O valor do tipo do nó deve ser menor ou igual a 2.</source>
        <translation>The node type must be less than or equal to 2.</translation>
    </message>
    <message>
        <source>O nó %d não faz parte da fronteira aberta.</source>
        <translation>Node %d is not on the open boundary.</translation>
    </message>
    <message>
        <source>O nó %d não faz parte da fronteira de terra.</source>
        <translation>Node %d is not on the land boundary.</translation>
    </message>
    <message>
        <source>Fluxo ou Valor</source>
        <translation>Flux or Value</translation>
    </message>
    <message>
        <source>Tempo de Transição</source>
        <translation>Transition Time</translation>
    </message>
    <message>
        <source>Sedimento</source>
        <translation>Sediment</translation>
    </message>
    <message>
        <source>Vazão Sólida</source>
        <translation>Solid Discharge</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Distância</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>h = -Z</source>
        <translation>h = -Z</translation>
    </message>
    <message>
        <source>Insere um item do perfil</source>
        <translation>Insert a profile item</translation>
    </message>
    <message>
        <source>Remove um item do perfil</source>
        <translation>Remove a profile item</translation>
    </message>
    <message>
        <source>Edição do nó</source>
        <translation>Editing of node</translation>
    </message>
    <message>
        <source>Edição do nós</source>
        <translation>Editing of nodes</translation>
    </message>
    <message>
        <source>O nome da estação é de preenchimento obrigatório.</source>
        <translation>The station name is required.</translation>
    </message>
    <message>
        <source>Tipo de Elemento</source>
        <translation>Element Type</translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Quadrangular e Triangular</source>
        <translation>Quadrilateral and Triangular</translation>
    </message>
    <message>
        <source>Tamanho Elemento</source>
        <translation>Element Size</translation>
    </message>
    <message>
        <source>Fator Escala</source>
        <translation>Scale Factor</translation>
    </message>
    <message>
        <source>Gerar Malha</source>
        <translation>Generate Mesh</translation>
    </message>
    <message>
        <source>Edição de Adensadores</source>
        <translation>Densifier Editing</translation>
    </message>
    <message>
        <source>Seleciona </source>
        <translation>Select </translation>
    </message>
    <message>
        <source>Lado Médio</source>
        <translation>Mean Side</translation>
    </message>
    <message>
        <source>Insere Pontos</source>
        <translation>Insert Points</translation>
    </message>
    <message>
        <source>Distância Média</source>
        <translation>Mean Distance</translation>
    </message>
    <message>
        <source>Selecione antes adensador.</source>
        <translation>Select a densifier first.</translation>
    </message>
    <message>
        <source>&amp;Terra</source>
        <translation>&amp;Land</translation>
    </message>
    <message>
        <source>Á&amp;gua</source>
        <translation>&amp;Water</translation>
    </message>
    <message>
        <source>A fórmulação do modelo de sedimentos escolhida não esta sendo calculada no modelo de sedimentos selecionado.</source>
        <translation>The chosen sediment formula is not computed by the selected sediment model.</translation>
    </message>
    <message>
        <source>Os Modelos Hidrodinâmico e de sedimento devem ter as mesmas estações.</source>
        <translation>The Hydrodynamic and sediment models must have the same stations.</translation>
    </message>
    <message>
        <source>Modelo Sedimento Coesivo</source>
        <translation>Cohesive Sediment Model</translation>
    </message>
    <message>
        <source>Modelo Sedimento</source>
        <translation>Sediment Model</translation>
    </message>
    <message>
        <source>Copiar tabela com &amp;x,y,h,rh</source>
        <translation>Copy table with &amp;x,y,h,rh</translation>
    </message>
    <message>
        <source>Mod-Vel</source>
        <translation>Vel-Mag</translation>
    </message>
    <message>
        <source>T.Fundo</source>
        <translation>Bed-Str</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Elev.</translation>
    </message>
    <message>
        <source>Movendo Nó </source>
        <translation>Moving Node </translation>
    </message>
    <message>
        <source>Movendo Seção </source>
        <translation>Moving Section </translation>
    </message>
    <message>
        <source>Número de elemento inválido</source>
        <translation>Invalid element number</translation>
    </message>
    <message>
        <source>Confirma a remoção do adensador selecionado?</source>
        <translation>Remove the selected densifier?</translation>
    </message>
    <message>
        <source>Onda-Hs</source>
        <translation>Wave-Hs</translation>
    </message>
    <message>
        <source>Onda-Dp_X</source>
        <translation>Wave-Dp_X</translation>
    </message>
    <message>
        <source>Onda-Tp</source>
        <translation>Wave-Tp</translation>
    </message>
    <message>
        <source>Onda-Ubmax</source>
        <translation>Wave-Ubmax</translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Probabilidade</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>TensaoFundo</source>
        <translation>BedStress</translation>
    </message>
    <message>
        <source>Profundidade</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Ubmax</source>
        <translation>Ubmax</translation>
    </message>
    <message>
        <source>Considera Condições Internas</source>
        <translation>Use internal conditions</translation>
    </message>
    <message>
        <source>Insere um nó com condição interna</source>
        <translation>Inserts a node with an internal condition</translation>
    </message>
    <message>
        <source>Remove o nó selecionado</source>
        <translation>Removes the selected node</translation>
    </message>
    <message>
        <source>Importação de Condições Internas</source>
        <translation>Import of internal conditions</translation>
    </message>
    <message>
        <source>Coeficiente do Nó A</source>
        <translation>Coefficient of node A</translation>
    </message>
    <message>
        <source>Coeficiente do Nó B</source>
        <translation>Coefficient of node B</translation>
    </message>
    <message>
        <source>Valor Independente</source>
        <translation>Independent value</translation>
    </message>
    <message>
        <source>Intervalo de Variação</source>
        <translation>Variation interval</translation>
    </message>
    <message>
        <source>Insere parametros variáveis no tempo para o nó condicionado selecionado na tabela ao lado</source>
        <translation>Inserts time-varying parameters for the conditioned node selected in the table beside</translation>
    </message>
    <message>
        <source>Remove os parâmetros do tempo selecionado na tabela ao lado</source>
        <translation>Removes the parameters of the time selected in the table beside</translation>
    </message>
    <message>
        <source>Importa os coeficientes da condição interna</source>
        <translation>Imports the coefficients of the internal condition</translation>
    </message>
    <message>
        <source>Nó Condicionado</source>
        <translation>Conditioned node</translation>
    </message>
    <message>
        <source>Nó A</source>
        <translation>Node A</translation>
    </message>
    <message>
        <source>Nó B</source>
        <translation>Node B</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Coef. Nó A</source>
        <translation>Coef. node A</translation>
    </message>
    <message>
        <source>Coef. Nó B</source>
        <translation>Coef. node B</translation>
    </message>
    <message>
        <source>Remove as condições internas existentes %s?</source>
        <translation>Remove the existing internal conditions %s?</translation>
    </message>
    <message>
        <source>Arquivo com formato incorreto.</source>
        <translation>File with incorrect format.</translation>
    </message>
    <message>
        <source>Erro na linha %d, o nó %d não existe na malha.</source>
        <translation>Error on line %d, node %d does not exist in the mesh.</translation>
    </message>
    <message>
        <source>O Coeficiente de Absorção deve ser preenchido com um valor compreendido entre 0 e 1.</source>
        <translation>The absorption coefficient must be a value between 0 and 1.</translation>
    </message>
    <message>
        <source>O nó %d aparece mais de 1 vez na lista de nós.</source>
        <translation>Node %d appears more than once in the node list.</translation>
    </message>
    <message>
        <source>Não foi inserido nenhum nó no grupo %d.</source>
        <translation>No node was inserted into group %d.</translation>
    </message>
    <message>
        <source>Deseja remover os grupos já existentes?</source>
        <translation>Remove the existing groups?</translation>
    </message>
    <message>
        <source>Considera Absorção</source>
        <translation>Use absorption</translation>
    </message>
    <message>
        <source>Composição do Grupo</source>
        <translation>Group composition</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Absorve</source>
        <translation>Absorbs</translation>
    </message>
    <message>
        <source>Insere um novo grupo de absorção</source>
        <translation>Inserts a new absorption group</translation>
    </message>
    <message>
        <source>Remove o grupo de absorção selecionado</source>
        <translation>Removes the selected absorption group</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Valores Permanentes</source>
        <translation>Permanent values</translation>
    </message>
    <message>
        <source>Velocidade em X (U)</source>
        <translation>Velocity in X (U)</translation>
    </message>
    <message>
        <source>Velocidade em Y (V)</source>
        <translation>Velocity in Y (V)</translation>
    </message>
    <message>
        <source>Valores Variáveis</source>
        <translation>Variable values</translation>
    </message>
    <message>
        <source>Int. de tempo entre valores (s)</source>
        <translation>Time interval between values (s)</translation>
    </message>
    <message>
        <source>Vel. X (U)</source>
        <translation>Vel. X (U)</translation>
    </message>
    <message>
        <source>Vel. Y (V)</source>
        <translation>Vel. Y (V)</translation>
    </message>
    <message>
        <source>Nenhum Valor a ser mostrado</source>
        <translation>No value to show</translation>
    </message>
    <message>
        <source>Insere um novo valor a ser absorvido</source>
        <translation>Inserts a new value to be absorbed</translation>
    </message>
    <message>
        <source>Remove o item selecionado</source>
        <translation>Removes the selected item</translation>
    </message>
    <message>
        <source>Importa os valores de U,V e elevação a serem absorvidos</source>
        <translation>Imports the U, V and level values to be absorbed</translation>
    </message>
    <message>
        <source>Coeficiente</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Insere um nó ao grupo selecionado</source>
        <translation>Inserts a node into the selected group</translation>
    </message>
    <message>
        <source>Malha...</source>
        <translation>Mesh...</translation>
    </message>
    <message>
        <source>Seleciona os nós </source>
        <translation>Selects the nodes </translation>
    </message>
    <message>
        <source>Auto Nós</source>
        <translation>Auto nodes</translation>
    </message>
    <message>
        <source>Calc. Coef.</source>
        <translation>Calc. coef.</translation>
    </message>
    <message>
        <source>Confirma a remoção do grupo?</source>
        <translation>Confirm the removal of the group?</translation>
    </message>
    <message>
        <source>Confirma a remoção do nó selecionado?</source>
        <translation>Confirm the removal of the selected node?</translation>
    </message>
    <message>
        <source>Confirma a remoção da velocidade selecionada?</source>
        <translation>Confirm the removal of the selected velocity?</translation>
    </message>
    <message>
        <source>Tipo 1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>Tipo 2</source>
        <translation>Type 2</translation>
    </message>
    <message>
        <source>Grupo da Absorção</source>
        <translation>Absorption group</translation>
    </message>
    <message>
        <source>Coordenada do Centro</source>
        <translation>Centre coordinate</translation>
    </message>
    <message>
        <source>Coordenada Y </source>
        <translation>Y coordinate </translation>
    </message>
    <message>
        <source>Dimensão</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Comprimento</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Maximum weight</translation>
    </message>
    <message>
        <source>Alfa</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>O comprimento deve ser preenchido com um valor maior que 0.</source>
        <translation>The length must be a value greater than 0.</translation>
    </message>
    <message>
        <source>A largura deve ser preenchida com um valor maior que 0.</source>
        <translation>The width must be a value greater than 0.</translation>
    </message>
    <message>
        <source>Calcula Coeficientes</source>
        <translation>Compute coefficients</translation>
    </message>
    <message>
        <source>Nó Principal</source>
        <translation>Main node</translation>
    </message>
    <message>
        <source>Selecione um nó para ser o nó pivot.</source>
        <translation>Select a node to be the pivot node.</translation>
    </message>
    <message>
        <source>&amp;Soleiras ou Recifes</source>
        <translation>&amp;Sills or reefs</translation>
    </message>
    <message>
        <source>Composição das Soleiras</source>
        <translation>Sills</translation>
    </message>
    <message>
        <source>Cota da Crista (m)</source>
        <translation>Crest level (m)</translation>
    </message>
    <message>
        <source>Coeficiente de Fluxo</source>
        <translation>Flow coefficient</translation>
    </message>
    <message>
        <source>Nível Lado A Nó n°</source>
        <translation>Level side A node no.</translation>
    </message>
    <message>
        <source>Nível Lado B Nó n°</source>
        <translation>Level side B node no.</translation>
    </message>
    <message>
        <source>Tempo Transição (s)</source>
        <translation>Transition time (s)</translation>
    </message>
    <message>
        <source>Comporta Basculante</source>
        <translation>Tilting gate</translation>
    </message>
    <message>
        <source>Altura Comporta (m)</source>
        <translation>Gate height (m)</translation>
    </message>
    <message>
        <source>Insere uma soleira ou recife</source>
        <translation>Inserts a sill or reef</translation>
    </message>
    <message>
        <source>Remove uma soleira ou recife</source>
        <translation>Removes a sill or reef</translation>
    </message>
    <message>
        <source>Nós de contorno da soleira</source>
        <translation>Boundary nodes of the sill</translation>
    </message>
    <message>
        <source>Nós-Lado A</source>
        <translation>Nodes side A</translation>
    </message>
    <message>
        <source>Nós-Lado B</source>
        <translation>Nodes side B</translation>
    </message>
    <message>
        <source>Insere um novo par de nós na soleira ou recife</source>
        <translation>Inserts a new node pair into the sill or reef</translation>
    </message>
    <message>
        <source>Remove o par de nós na soleira ou recife selecionado na tabela acima</source>
        <translation>Removes the node pair of the sill or reef selected in the table above</translation>
    </message>
    <message>
        <source>Busca o nó da soleira número:</source>
        <translation>Find the sill node number:</translation>
    </message>
    <message>
        <source>Busca na tabela acima o nó indicado ao lado</source>
        <translation>Finds the node given beside in the table above</translation>
    </message>
    <message>
        <source>Calibragem do Coeficiente de Fluxo</source>
        <translation>Flow coefficient calibration</translation>
    </message>
    <message>
        <source>Vazão específica, isto é, vazão por metro de largura de crista</source>
        <translation>Specific discharge, that is, discharge per metre of crest width</translation>
    </message>
    <message>
        <source>Nível em A (m)</source>
        <translation>Level at A (m)</translation>
    </message>
    <message>
        <source>Nível em B (m)</source>
        <translation>Level at B (m)</translation>
    </message>
    <message>
        <source>Vazão (m³/s/m)</source>
        <translation>Discharge (m³/s/m)</translation>
    </message>
    <message>
        <source>Confirma a remoção da soleira ou recife?</source>
        <translation>Confirm the removal of the sill or reef?</translation>
    </message>
    <message>
        <source>Confirma a remoção do par de nós?</source>
        <translation>Confirm the removal of the node pair?</translation>
    </message>
    <message>
        <source>O nó A deve ser diferente do nó condicionado.</source>
        <translation>Node A must differ from the conditioned node.</translation>
    </message>
    <message>
        <source>O nó B deve ser diferente do nó condicionado.</source>
        <translation>Node B must differ from the conditioned node.</translation>
    </message>
    <message>
        <source>O nó A é de preenchimento obrigatório.</source>
        <translation>Node A is required.</translation>
    </message>
    <message>
        <source>O nó B é de preenchimento obrigatório.</source>
        <translation>Node B is required.</translation>
    </message>
    <message>
        <source>O coeficiente do nó A é de preenchimento obrigatório.</source>
        <translation>The coefficient of node A is required.</translation>
    </message>
    <message>
        <source>O coeficiente do nó B é de preenchimento obrigatório.</source>
        <translation>The coefficient of node B is required.</translation>
    </message>
    <message>
        <source>O coeficiente do nó C é de preenchimento obrigatório.</source>
        <translation>The coefficient of node C is required.</translation>
    </message>
    <message>
        <source>Cota de Base</source>
        <translation>Base level</translation>
    </message>
    <message>
        <source>Calado</source>
        <translation>Draught</translation>
    </message>
    <message>
        <source>Coef. Arrasto</source>
        <translation>Drag coef.</translation>
    </message>
    <message>
        <source>Altura (m)</source>
        <translation>Height (m)</translation>
    </message>
    <message>
        <source>Largura (m)</source>
        <translation>Width (m)</translation>
    </message>
    <message>
        <source>Núm. Estruturas</source>
        <translation>No. of structures</translation>
    </message>
    <message>
        <source>Área da Seção (m²)</source>
        <translation>Section area (m²)</translation>
    </message>
    <message>
        <source>Insere uma estrutura</source>
        <translation>Inserts a structure</translation>
    </message>
    <message>
        <source>Remove a estrutura selecionada</source>
        <translation>Removes the selected structure</translation>
    </message>
    <message>
        <source>Importação de estruturas</source>
        <translation>Import of structures</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Int. Tempo</source>
        <translation>Time int.</translation>
    </message>
    <message>
        <source>Flutuante</source>
        <translation>Floating</translation>
    </message>
    <message>
        <source>Fixa</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Posição X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Posição Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Movimento da Estrutura</source>
        <translation>Movement of the structure</translation>
    </message>
    <message>
        <source>Direção</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Intensidade (m/s)</source>
        <translation>Speed (m/s)</translation>
    </message>
    <message>
        <source>Insere um movimento para a estrutura selecionada ao lado</source>
        <translation>Inserts a movement for the structure selected beside</translation>
    </message>
    <message>
        <source>Importa o movimento</source>
        <translation>Imports the movement</translation>
    </message>
    <message>
        <source>O nome da estrutura é de preechimento obrigatório.</source>
        <translation>The name of the structure is required.</translation>
    </message>
    <message>
        <source>Confirma a remoção estrutura de fundo?</source>
        <translation>Confirm the removal of the bottom structure?</translation>
    </message>
    <message>
        <source>Confirma a remoção estrutura de superfície?</source>
        <translation>Confirm the removal of the surface structure?</translation>
    </message>
    <message>
        <source>Confirma a remoção do valor?</source>
        <translation>Confirm the removal of the value?</translation>
    </message>
    <message>
        <source>Comprimento (m)</source>
        <translation>Length (m)</translation>
    </message>
    <message>
        <source>Área Hidráulica (m²)</source>
        <translation>Hydraulic area (m²)</translation>
    </message>
    <message>
        <source>Raio Hidráulico (m)</source>
        <translation>Hydraulic radius (m)</translation>
    </message>
    <message>
        <source>Ampl. Rug. Equiv. (m)</source>
        <translation>Equiv. roughness ampl. (m)</translation>
    </message>
    <message>
        <source>Perda Carga A</source>
        <translation>Head loss A</translation>
    </message>
    <message>
        <source>Perda Carga B</source>
        <translation>Head loss B</translation>
    </message>
    <message>
        <source>Outras Perdas</source>
        <translation>Other losses</translation>
    </message>
    <message>
        <source>Nível Lado A - Nó n°</source>
        <translation>Level side A - node no.</translation>
    </message>
    <message>
        <source>Nível Lado B - Nó n°</source>
        <translation>Level side B - node no.</translation>
    </message>
    <message>
        <source>&amp;Dutos ou Galerias</source>
        <translation>&amp;Ducts or culverts</translation>
    </message>
    <message>
        <source>Composição dos Dutos &amp;&amp; Galerias</source>
        <translation>Ducts &amp;&amp; culverts</translation>
    </message>
    <message>
        <source>Insere um duto ou soleira</source>
        <translation>Inserts a duct or sill</translation>
    </message>
    <message>
        <source>Remove um duto ou soleira</source>
        <translation>Removes a duct or sill</translation>
    </message>
    <message>
        <source>Nós de contorno do duto</source>
        <translation>Boundary nodes of the duct</translation>
    </message>
    <message>
        <source>Fator Distribuição Nó A</source>
        <translation>Distribution factor node A</translation>
    </message>
    <message>
        <source>Fator Distribuição Nó B</source>
        <translation>Distribution factor node B</translation>
    </message>
    <message>
        <source>Insere um novo par de nós</source>
        <translation>Inserts a new node pair</translation>
    </message>
    <message>
        <source>Remove um novo par de nós</source>
        <translation>Removes a node pair</translation>
    </message>
    <message>
        <source>Calibragem de Ampl. Rug. Equiv. e Perdas de Carga</source>
        <translation>Calibration of equivalent roughness and head losses</translation>
    </message>
    <message>
        <source>Vazão (m³/s)</source>
        <translation>Discharge (m³/s)</translation>
    </message>
    <message>
        <source>Confirma a remoção do Duto ou Galeria?</source>
        <translation>Confirm the removal of the duct or culvert?</translation>
    </message>
    <message>
        <source>O nó A deve ser diferente do nó B.</source>
        <translation>Node A must differ from node B.</translation>
    </message>
    <message>
        <source>Já existe um nó A usando o nó B especificado neste duto.</source>
        <translation>A node A of this duct already uses the given node B.</translation>
    </message>
    <message>
        <source>Já existe um nó B usando o nó A especificado neste duto.</source>
        <translation>A node B of this duct already uses the given node A.</translation>
    </message>
    <message>
        <source>Já existe um outro duto utilizando um dos nós especificados.</source>
        <translation>Another duct already uses one of the given nodes.</translation>
    </message>
    <message>
        <source>Já existe um nó A usando o nó B especificado nesta soleira.</source>
        <translation>A node A of this sill already uses the given node B.</translation>
    </message>
    <message>
        <source>Já existe um nó B usando o nó A especificado nesta soleira.</source>
        <translation>A node B of this sill already uses the given node A.</translation>
    </message>
    <message>
        <source>Já existe uma outra soleira utilizando um dos nós especificados.</source>
        <translation>Another sill already uses one of the given nodes.</translation>
    </message>
    <message>
        <source>O nó A pertence a fronteira de terra, não pode ser usado como referência de nível.</source>
        <translation>Node A lies on the land boundary and cannot be a level reference.</translation>
    </message>
    <message>
        <source>O nó B pertence a fronteira de terra, não pode ser usado como referência de nível.</source>
        <translation>Node B lies on the land boundary and cannot be a level reference.</translation>
    </message>
    <message>
        <source>O nó %d não faz parte de nenhuma soleira.</source>
        <translation>Node %d belongs to no sill.</translation>
    </message>
    <message>
        <source>Viscosidade</source>
        <translation>Viscosity</translation>
    </message>
    <message>
        <source>Viscosidade Turbulenta</source>
        <translation>Turbulent viscosity</translation>
    </message>
    <message>
        <source>Adicionar estes valores</source>
        <translation>Add these values</translation>
    </message>
    <message>
        <source>Importa os valores de viscosidade turbulenta para cada elemento</source>
        <translation>Imports the turbulent viscosity of each element</translation>
    </message>
    <message>
        <source>Insere um valor de viscosidade</source>
        <translation>Inserts a viscosity value</translation>
    </message>
    <message>
        <source>Remove a informação de viscosidade selecionada na tabela ao lado</source>
        <translation>Removes the viscosity selected in the table beside</translation>
    </message>
    <message>
        <source>Seleciona vários elementos</source>
        <translation>Selects several elements</translation>
    </message>
    <message>
        <source>Remove todos os valores de viscosidade</source>
        <translation>Removes every viscosity value</translation>
    </message>
    <message>
        <source>Edita a viscosidade selecionada</source>
        <translation>Edits the selected viscosity</translation>
    </message>
    <message>
        <source>Já existe um valor no elemento especificado.</source>
        <translation>The given element already has a value.</translation>
    </message>
    <message>
        <source>Confirma a remoção do valor de viscosidade?</source>
        <translation>Confirm the removal of the viscosity value?</translation>
    </message>
    <message>
        <source>Deseja remover os valores existentes?</source>
        <translation>Remove the existing values?</translation>
    </message>
    <message>
        <source>O nó %d não foi incluído pois já faz parte do grupo %d.</source>
        <translation>Node %d was not included: it already belongs to group %d.</translation>
    </message>
    <message>
        <source>Escolha os tipo de valores a serem absorvidos (elevação e/ou velocidade).</source>
        <translation>Choose the kind of values to be absorbed (level and/or velocity).</translation>
    </message>
    <message>
        <source>O número do nó é de preenchimento obrigatório.</source>
        <translation>The node number is required.</translation>
    </message>
    <message>
        <source>O nó especificado já faz parte do grupo.</source>
        <translation>The given node already belongs to the group.</translation>
    </message>
    <message>
        <source>O nó especificado já faz parte de outro grupo '%s'.</source>
        <translation>The given node already belongs to another group '%s'.</translation>
    </message>
    <message>
        <source>Deseja remover os nós já existentes no grupo?</source>
        <translation>Remove the nodes the group already has?</translation>
    </message>
    <message>
        <source>A composição de nós da região foi modificada. Deseja salvar as alterações?</source>
        <translation>The nodes of the region were changed. Save the changes?</translation>
    </message>
    <message>
        <source>Os nós %s não foram inseridos pois já fazem parte de outro grupo. Deseja que eles mudem para este grupo?</source>
        <translation>Nodes %s were not inserted: they already belong to another group. Move them into this group?</translation>
    </message>
    <message>
        <source>&amp;Condição Interna</source>
        <translation>&amp;Internal condition</translation>
    </message>
    <message>
        <source>Confirma a remoção do nó com condição interna?</source>
        <translation>Confirm the removal of the node with an internal condition?</translation>
    </message>
    <message>
        <source>Confirma a remoção da condição interna ?</source>
        <translation>Confirm the removal of the internal condition ?</translation>
    </message>
    <message>
        <source>Altura: a maior altura molhada ao longo da variação do nível (para uma estaca a partir do fundo, no mínimo a maior profundidade esperada). Largura: a largura frontal ao escoamento. O número de estruturas vezes a área da seção deve ser menor, e por consistência física bem menor, que a área de influência do nó.</source>
        <translation>Height: the largest wetted height over the level variation (for a pile from the bottom, at least the largest expected depth). Width: the width facing the flow. The number of structures times the section area must be smaller, and for physical consistency much smaller, than the node's area of influence.</translation>
    </message>
    <message>
        <source>Inclui uma nova clausula do filtro de % de ocorrência</source>
        <translation>Adds a new clause to the occurrence % filter</translation>
    </message>
    <message>
        <source>Remove a clausula selecionada</source>
        <translation>Removes the selected clause</translation>
    </message>
    <message>
        <source>Clique no +/- ao lado para definir caso. Aplica-se ao conjunto de resultados, ou a um subconjunto se selecionado entre os tempos na tabela acima.</source>
        <translation>Click +/- beside to define a case. It applies to all results, or to a subset if times are selected in the table above.</translation>
    </message>
    <message>
        <source>Coluna-de-Água</source>
        <translation>Water-column</translation>
    </message>
    <message>
        <source>Nenhuma das variáveis escolhidas existe no arquivo de resultados.</source>
        <translation>None of the chosen variables exists in the results file.</translation>
    </message>
    <message>
        <source>Perfis de Velocidade (t=%s) </source>
        <translation>Velocity Profiles (t=%s) </translation>
    </message>
    <message>
        <source>Séries Temporais</source>
        <translation>Time Series</translation>
    </message>
    <message>
        <source>Distância Relativa do Fundo  [ (z+h)/H ]</source>
        <translation>Relative Distance from the Bottom  [ (z+h)/H ]</translation>
    </message>
    <message>
        <source>Elipses das Estações</source>
        <translation>Ellipses of the Stations</translation>
    </message>
    <message>
        <source>Elipses do Nó %s</source>
        <translation>Ellipses of Node %s</translation>
    </message>
    <message>
        <source>Elipses do Nós</source>
        <translation>Ellipses of the Nodes</translation>
    </message>
    <message>
        <source>Módulo Tensão Fundo</source>
        <translation>Bottom Stress Modulus</translation>
    </message>
    <message>
        <source>Vazão por seção com ângulo_X = %4.2fº</source>
        <translation>Discharge through a section at angle_X = %4.2fº</translation>
    </message>
    <message>
        <source> Entre nós: </source>
        <translation> Between nodes: </translation>
    </message>
    <message>
        <source> Entre estações: </source>
        <translation> Between stations: </translation>
    </message>
    <message>
        <source>Selecione uma variável a ser plotada.</source>
        <translation>Select a variable to plot.</translation>
    </message>
    <message>
        <source>Saida para o Grapher</source>
        <translation>Output to the graph program</translation>
    </message>
    <message>
        <source>Tipo do Gráfico</source>
        <translation>Graph Type</translation>
    </message>
    <message>
        <source>Elipses</source>
        <translation>Ellipses</translation>
    </message>
    <message>
        <source>Vazão em uma seção</source>
        <translation>Discharge through a section</translation>
    </message>
    <message>
        <source>Perfil  Vertical</source>
        <translation>Vertical  Profile</translation>
    </message>
    <message>
        <source>Inclui meio poroso</source>
        <translation>Include porous layer</translation>
    </message>
    <message>
        <source>Adota RN de Projeto</source>
        <translation>Use the project reference level</translation>
    </message>
    <message>
        <source>Variáveis a serem plotadas</source>
        <translation>Variables to plot</translation>
    </message>
    <message>
        <source>Módulo da Velocidade</source>
        <translation>Velocity Modulus</translation>
    </message>
    <message>
        <source>Módulo da Tensão no Fundo</source>
        <translation>Bottom Stress Modulus</translation>
    </message>
    <message>
        <source>Coluna de Água (H)</source>
        <translation>Water Column (H)</translation>
    </message>
    <message>
        <source>Módulo da Vazão Nodal</source>
        <translation>Nodal Discharge Modulus</translation>
    </message>
    <message>
        <source>Vazão Nodal em X (Q_U)</source>
        <translation>Nodal Discharge in X (Q_U)</translation>
    </message>
    <message>
        <source>Vazão Nodal em Y (Q_V)</source>
        <translation>Nodal Discharge in Y (Q_V)</translation>
    </message>
    <message>
        <source>Altura da Onda (Hs)</source>
        <translation>Wave Height (Hs)</translation>
    </message>
    <message>
        <source>Direção da Onda (Dp_X)</source>
        <translation>Wave Direction (Dp_X)</translation>
    </message>
    <message>
        <source>Período de Pico (Tp)</source>
        <translation>Peak Period (Tp)</translation>
    </message>
    <message>
        <source>Ubmax (m/s)</source>
        <translation>Ubmax (m/s)</translation>
    </message>
    <message>
        <source>Indicação do Tempo</source>
        <translation>Time Indication</translation>
    </message>
    <message>
        <source>Data &amp;&amp; Hora</source>
        <translation>Date &amp;&amp; Time</translation>
    </message>
    <message>
        <source>Define ângulo da seção com X</source>
        <translation>Define the section's angle with X</translation>
    </message>
    <message>
        <source>Dica: Invertendo a ordem da lista, troca o sinal da vazão.</source>
        <translation>Tip: reversing the order of the list changes the sign of the discharge.</translation>
    </message>
    <message>
        <source>Estações </source>
        <translation>Stations </translation>
    </message>
    <message>
        <source>Selecionadas</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Não selecionadas</source>
        <translation>Not selected</translation>
    </message>
    <message>
        <source>Lista de nós selecionados</source>
        <translation>List of selected nodes</translation>
    </message>
    <message>
        <source>Selecione primeiro um nó.</source>
        <translation>Select a node first.</translation>
    </message>
    <message>
        <source>Este nó já foi selecionado.</source>
        <translation>This node was already selected.</translation>
    </message>
    <message>
        <source>Selecione um nó.</source>
        <translation>Select a node.</translation>
    </message>
    <message>
        <source>Não é possível mostrar resultados de onda, pois os  resultados atuais foram gerados por uma versão anterior do Corvane.</source>
        <translation>Wave results cannot be shown: the current results were made by an earlier version of Corvane.</translation>
    </message>
    <message>
        <source>O arquivo de resultados do tempo %1 não corresponde à malha do modelo.</source>
        <translation>The results file of time %1 does not match the model's mesh.</translation>
    </message>
    <message>
        <source>O arquivo com os resultados da estação não foi encontrado.</source>
        <translation>The file with the station's results was not found.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo, provavelmente esta corrompido. Deseja fazer a reconstituição da série temporal?</source>
        <translation>The file could not be opened, it is probably corrupt. Rebuild the time series?</translation>
    </message>
    <message>
        <source>Provavelmente a estação %1 esta com o elemento errado.</source>
        <translation>Station %1 probably has the wrong element.</translation>
    </message>
    <message>
        <source>Não foi possivel ler os resultados da estação. Verifique o arquivo %1.</source>
        <translation>The station's results could not be read. Check the file %1.</translation>
    </message>
    <message>
        <source>Recuperando valores no tempo: %1</source>
        <translation>Retrieving values at time: %1</translation>
    </message>
    <message>
        <source>'%1' não é uma data válida</source>
        <translation>'%1' is not a valid date</translation>
    </message>
    <message>
        <source>Data&amp;Hora</source>
        <translation>Date&amp;Time</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Selecione antes um nível de Z.</source>
        <translation>First select a Z level.</translation>
    </message>
    <message>
        <source>Selecione antes uma profundidade.</source>
        <translation>First select a depth.</translation>
    </message>
    <message>
        <source>Resultado da série nodal do nó %s</source>
        <translation>Nodal series result of node %s</translation>
    </message>
    <message>
        <source>Nivel Z</source>
        <translation>Z Level</translation>
    </message>
    <message>
        <source>Apresenta os resultados em forma de tabela</source>
        <translation>Shows the results as a table</translation>
    </message>
    <message>
        <source>Apresenta resultados em forma de gráfico no Grapher.</source>
        <translation>Shows the results as a graph in Grapher.</translation>
    </message>
    <message>
        <source>Série Nodal</source>
        <translation>Nodal Series</translation>
    </message>
    <message>
        <source>Nó:</source>
        <translation>Node:</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Gráfico</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Mapa ou Filme</source>
        <translation>Map or Movie</translation>
    </message>
    <message>
        <source>% Ocorrência ...(Filtros)</source>
        <translation>% Occurrence ...(Filters)</translation>
    </message>
    <message>
        <source>Resultado do tempo %s</source>
        <translation>Result of time %s</translation>
    </message>
    <message>
        <source>Recuperando valores no tempo: %s</source>
        <translation>Reading the values at time: %s</translation>
    </message>
    <message>
        <source>Resultado de % Ocorrência</source>
        <translation>% Occurrence result</translation>
    </message>
    <message>
        <source>Mapa de Dados Meteológicos</source>
        <translation>Meteorological data map</translation>
    </message>
    <message>
        <source>com Mapa Base</source>
        <translation>with base map</translation>
    </message>
    <message>
        <source>Arquivo de saída</source>
        <translation>Output file</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>(A) Nós</source>
        <translation>(A) Nodes</translation>
    </message>
    <message>
        <source>(B) Nós e 1 intermediário</source>
        <translation>(B) Nodes and 1 intermediate</translation>
    </message>
    <message>
        <source>(C) Nós e 2 intermediários</source>
        <translation>(C) Nodes and 2 intermediates</translation>
    </message>
    <message>
        <source>(a) Pontos intermédios de A</source>
        <translation>(a) Intermediate points of A</translation>
    </message>
    <message>
        <source>(b) Pontos intermédios de B</source>
        <translation>(b) Intermediate points of B</translation>
    </message>
    <message>
        <source>(c) Pontos intermédios de C</source>
        <translation>(c) Intermediate points of C</translation>
    </message>
    <message>
        <source>A + a</source>
        <translation>A + a</translation>
    </message>
    <message>
        <source>B + b</source>
        <translation>B + b</translation>
    </message>
    <message>
        <source>C + c</source>
        <translation>C + c</translation>
    </message>
    <message>
        <source>Centro dos Elementos</source>
        <translation>Element centres</translation>
    </message>
    <message>
        <source>Tamanho (cm) =</source>
        <translation>Size (cm) =</translation>
    </message>
    <message>
        <source>corresponde ao valor </source>
        <translation>matches the value </translation>
    </message>
    <message>
        <source>Proporção do Módulo</source>
        <translation>Modulus proportion</translation>
    </message>
    <message>
        <source>Raiz Quadrada</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Define Escala da Seta</source>
        <translation>Set the arrow scale</translation>
    </message>
    <message>
        <source>Posição da Seta</source>
        <translation>Arrow position</translation>
    </message>
    <message>
        <source>Seta centrada no ponto</source>
        <translation>Arrow centred on the point</translation>
    </message>
    <message>
        <source>Raiz da seta no ponto</source>
        <translation>Arrow root on the point</translation>
    </message>
    <message>
        <source>&amp;Vetores</source>
        <translation>&amp;Vectors</translation>
    </message>
    <message>
        <source>&amp;Isolinhas</source>
        <translation>&amp;Isolines</translation>
    </message>
    <message>
        <source>&amp;Malha</source>
        <translation>&amp;Mesh</translation>
    </message>
    <message>
        <source>&amp;Animação</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>Módulo de Velocidade</source>
        <translation>Velocity modulus</translation>
    </message>
    <message>
        <source>Módulo de Vazão</source>
        <translation>Discharge modulus</translation>
    </message>
    <message>
        <source>Módulo de T. de Fundo</source>
        <translation>Bottom stress modulus</translation>
    </message>
    <message>
        <source>Tipo de Mapa</source>
        <translation>Map type</translation>
    </message>
    <message>
        <source>Vetores</source>
        <translation>Vectors</translation>
    </message>
    <message>
        <source>Tipo de Variável de Escoamento</source>
        <translation>Flow variable</translation>
    </message>
    <message>
        <source>Velocidade (m/s)</source>
        <translation>Velocity (m/s)</translation>
    </message>
    <message>
        <source>Média Temporal (Escoamento Residual)</source>
        <translation>Time mean (residual flow)</translation>
    </message>
    <message>
        <source>X Mínimo</source>
        <translation>X minimum</translation>
    </message>
    <message>
        <source>X Máximo</source>
        <translation>X maximum</translation>
    </message>
    <message>
        <source>Y Mínimo</source>
        <translation>Y minimum</translation>
    </message>
    <message>
        <source>Y Máximo</source>
        <translation>Y maximum</translation>
    </message>
    <message>
        <source>Gera Animação GIF</source>
        <translation>Make a GIF animation</translation>
    </message>
    <message>
        <source>Especifique o arquivo de vetores, que será utilizado pelo Surfer.</source>
        <translation>Give the vector file for the map program.</translation>
    </message>
    <message>
        <source>Especifique o arquivo de numeração dos elementos, que será utilizado pelo Surfer.</source>
        <translation>Give the element-number file for the map program.</translation>
    </message>
    <message>
        <source>Especifique o arquivo de numeração das propriedades, que será utilizado pelo Surfer.</source>
        <translation>Give the node-property file for the map program.</translation>
    </message>
    <message>
        <source>Especifique o nome do arquivo de animação a ser gerado.</source>
        <translation>Give the name of the animation file to make.</translation>
    </message>
    <message>
        <source>A data de início da informação de tempo deve ser preenchida.</source>
        <translation>The start date of the time labels must be filled in.</translation>
    </message>
    <message>
        <source>Atenção, foram marcados múltiplos tempos (%d), confirma que quer múltiplos mapas no Surfer?</source>
        <translation>Several times are selected (%d): make one map for each?</translation>
    </message>
    <message>
        <source>Criando imagem GIF do tempo %s.</source>
        <translation>Making the GIF picture of time %s.</translation>
    </message>
    <message>
        <source>Não será gerado os vetores pois o campo é constante e igual a %g.</source>
        <translation>No vectors are drawn: the field is constant and equal to %g.</translation>
    </message>
    <message>
        <source>No tempo %s, todos os resultados da variável selecionada são iguais, o que impossibilita fazer mapa de isolinhas, marque outro tempo. Dica: verifique se está marcando o tempo do resultado de uma condição inicial com todos os valores da variável iguais. Se for o caso, selecione tempos que não incluam o da condição inicial. Isso ocorre quando a condição inicial é uniforme e o usuário quer fazer um mapa ou um filme incluindo o resultado da condição inicial.</source>
        <translation>At time %s every result of the chosen variable is the same, so no isoline map can be made; choose another time. Hint: check whether the time of a uniform initial condition is selected; if so, select times without it.</translation>
    </message>
    <message>
        <source>No tempo %s, o mapa segue sem isolinhas: %s</source>
        <translation>At time %s the map goes on without isolines: %s</translation>
    </message>
    <message>
        <source>Selecione os tempos inicial e final da média temporal.</source>
        <translation>Select the start and end times of the time mean.</translation>
    </message>
    <message>
        <source>Não foi possível fazer a interpolação.</source>
        <translation>The gridding could not be made.</translation>
    </message>
    <message>
        <source>O Tempo Final tem que ser maior que 3 vezes o intervalo de tempo.</source>
        <translation>The end time must be more than 3 times the interval.</translation>
    </message>
    <message>
        <source>Selecione no máximo um intervalo de 31 dias.</source>
        <translation>Select at most 31 days.</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Mapa...</source>
        <translation>Map...</translation>
    </message>
    <message>
        <source>Gera Animação</source>
        <translation>Make an animation</translation>
    </message>
    <message>
        <source>Mapa de % Ocorrência...</source>
        <translation>Occurrence map...</translation>
    </message>
    <message>
        <source>Mapa de % Ocorrência</source>
        <translation>Occurrence map</translation>
    </message>
    <message>
        <source>Apresenta resultados em forma de mapa no Surfer.</source>
        <translation>Shows the results as a map in the map program.</translation>
    </message>
    <message>
        <source>Abre Arquivo</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Salva Arquivo</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Nome do Arquivo com o mapa base para animação (*.SRF)</source>
        <translation>Name of the base map file for the animation (*.SRF)</translation>
    </message>
    <message>
        <source>Pulados</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>Não usa arquivos GIF gerados anteriormente</source>
        <translation>Do not use previously generated GIF files</translation>
    </message>
    <message>
        <source>Tamanho do GIF (%):</source>
        <translation>GIF size (%):</translation>
    </message>
    <message>
        <source>Imagens Acumuladas</source>
        <translation>Accumulated Images</translation>
    </message>
    <message>
        <source>Gerar arquivo com animação</source>
        <translation>Generate animation file</translation>
    </message>
    <message>
        <source>Nome do Arquivo (*.GIF)</source>
        <translation>File Name (*.GIF)</translation>
    </message>
    <message>
        <source>Inclui informação de tempo</source>
        <translation>Include time information</translation>
    </message>
    <message>
        <source>X_Surfer (cm)</source>
        <translation>X_Surfer (cm)</translation>
    </message>
    <message>
        <source>Y_Surfer (cm)</source>
        <translation>Y_Surfer (cm)</translation>
    </message>
    <message>
        <source>Data </source>
        <translation>Date </translation>
    </message>
    <message>
        <source>Data e Hora </source>
        <translation>Date and Time </translation>
    </message>
    <message>
        <source>Contador de imagens</source>
        <translation>Image counter</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Adicionado ao GIF animado a imagem do tempo %s.</source>
        <translation>Added to the animated GIF the image of time %s.</translation>
    </message>
    <message>
        <source>Salvando o GIF animado.</source>
        <translation>Saving the animated GIF.</translation>
    </message>
    <message>
        <source>Vel-X</source>
        <translation>Vel-X</translation>
    </message>
    <message>
        <source>Vel-Y</source>
        <translation>Vel-Y</translation>
    </message>
    <message>
        <source>O elemento %1 tem o nó %2, que não é da malha.</source>
        <translation>Element %1 has node %2, which is not in the mesh.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %s.</source>
        <translation>Could not create the folder %s.</translation>
    </message>
    <message>
        <source>O nó %s não foi inserido, pois já estava acoplado.</source>
        <translation>Node %s was not inserted, since it was already coupled.</translation>
    </message>
    <message>
        <source>Os nós %s não foram inseridos, pois já estavam acoplados.</source>
        <translation>Nodes %s were not inserted, since they were already coupled.</translation>
    </message>
    <message>
        <source>Os nó(s) %s não foi(ram) inserido(s), pois esta(o) acoplado(s) ao MPO. Deseja passa-lo(s) para o MGO?</source>
        <translation>Node(s) %s was (were) not inserted, since it is (they are) coupled to the WPM. Do you want to move it (them) to the WGM?</translation>
    </message>
    <message>
        <source>Os nó(s) %s não foi(ram) inserido(s), pois esta(o) acoplado(s) ao MGO. Deseja passa-lo(s) para o MPO?</source>
        <translation>Node(s) %s was (were) not inserted, since it is (they are) coupled to the WGM. Do you want to move it (them) to the WPM?</translation>
    </message>
    <message>
        <source>O nó %d já esta acoplado ao modelo de propagação de onda.</source>
        <translation>Node %d is already coupled to the wave propagation model.</translation>
    </message>
    <message>
        <source>O nó %d já esta acoplado ao modelo de geração de onda.</source>
        <translation>Node %d is already coupled to the wave generation model.</translation>
    </message>
    <message>
        <source>Deseja remover os nós já existentes?</source>
        <translation>Do you want to remove the existing nodes?</translation>
    </message>
    <message>
        <source>Selecione um modelo hidrodinâmico 1D.</source>
        <translation>Select a 1D hydrodynamic model.</translation>
    </message>
    <message>
        <source>Selecione uma seção do modelo hidrodinâmico 1D.</source>
        <translation>Select a section of the 1D hydrodynamic model.</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico 1D não possui fronteira aberta para acoplamento 1D.</source>
        <translation>The 1D hydrodynamic model has no open boundary for 1D coupling.</translation>
    </message>
    <message>
        <source>Selecione um nó central do modelo hidrodinâmico.</source>
        <translation>Select a central node of the hydrodynamic model.</translation>
    </message>
    <message>
        <source>O modelo hidrodinâmico 1D selecionado já esta acoplado ao modelo "%s".</source>
        <translation>The selected 1D hydrodynamic model is already coupled to the model "%s".</translation>
    </message>
    <message>
        <source>O nó especificado não é central.</source>
        <translation>The specified node is not a central node.</translation>
    </message>
    <message>
        <source>Já existe um acoplamento no nó especificado.</source>
        <translation>There is already a coupling at the specified node.</translation>
    </message>
    <message>
        <source>Já existe um acoplamento para esta seção deste modelo hidrodinâmico 1D.</source>
        <translation>There is already a coupling for this section of this 1D hydrodynamic model.</translation>
    </message>
    <message>
        <source>Nível Maré</source>
        <translation>Tide Level</translation>
    </message>
    <message>
        <source>Altura Significativa</source>
        <translation>Significant Height</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Deseja remover os roteiros existentes?</source>
        <translation>Do you want to remove the existing scripts?</translation>
    </message>
    <message>
        <source>Registro duplicado na linha %d.</source>
        <translation>Duplicate record at line %d.</translation>
    </message>
    <message>
        <source>Selecione um parâmetro de onda para fazer o grafico.</source>
        <translation>Select a wave parameter to draw the graph.</translation>
    </message>
    <message>
        <source>Modelo de Propagação de Onda</source>
        <translation>Wave Propagation Model</translation>
    </message>
    <message>
        <source>Temperatura &amp;&amp; Salinidade</source>
        <translation>Temperature &amp;&amp; Salinity</translation>
    </message>
    <message>
        <source>Modelo Salinidade &amp;&amp; Temperatura Acoplado</source>
        <translation>Coupled Salinity &amp;&amp; Temperature Model</translation>
    </message>
    <message>
        <source>Gradiente de Densidade (Baroclínico)</source>
        <translation>Density Gradient (Baroclinic)</translation>
    </message>
    <message>
        <source>Mostra o modelo de qualidade de água</source>
        <translation>Shows the water quality model</translation>
    </message>
    <message>
        <source>Edita o modelo de qualidade de água</source>
        <translation>Edits the water quality model</translation>
    </message>
    <message>
        <source>Insere um novo modelo de qualidade de água</source>
        <translation>Inserts a new water quality model</translation>
    </message>
    <message>
        <source>Computa Evolução Morfológica do Fundo</source>
        <translation>Computes Morphological Bed Evolution</translation>
    </message>
    <message>
        <source>Modelo de Sedimentos Acoplado</source>
        <translation>Coupled Sediment Model</translation>
    </message>
    <message>
        <source>Sedimentos Coesivos ou SST</source>
        <translation>Cohesive Sediments or TSS</translation>
    </message>
    <message>
        <source>Edita o modelo de sedimento coesivo</source>
        <translation>Edits the cohesive sediment model</translation>
    </message>
    <message>
        <source>Mostra o modelo de sedimentos coesivo</source>
        <translation>Shows the cohesive sediment model</translation>
    </message>
    <message>
        <source>Insere um novo modelo de sedimentos coesivo</source>
        <translation>Inserts a new cohesive sediment model</translation>
    </message>
    <message>
        <source>Sedimentos não Coesivos</source>
        <translation>Non-cohesive Sediments</translation>
    </message>
    <message>
        <source>Mostra o modelo de sedimentos não coesivo</source>
        <translation>Shows the non-cohesive sediment model</translation>
    </message>
    <message>
        <source>Edita o modelo de sedimento não coesivo</source>
        <translation>Edits the non-cohesive sediment model</translation>
    </message>
    <message>
        <source>Insere um novo modelo de sedimentos não coesivos</source>
        <translation>Inserts a new non-cohesive sediment model</translation>
    </message>
    <message>
        <source>Modelo de Geração de Onda</source>
        <translation>Wave Generation Model</translation>
    </message>
    <message>
        <source>Insere um novo modelo de geração de ondas</source>
        <translation>Inserts a new wave generation model</translation>
    </message>
    <message>
        <source>Mostra o modelo de geração de ondas</source>
        <translation>Shows the wave generation model</translation>
    </message>
    <message>
        <source>Edita o modelo de geração de ondas</source>
        <translation>Edits the wave generation model</translation>
    </message>
    <message>
        <source>Os nós abaixo já fazem parte de outro modelo de ondas. </source>
        <translation>The nodes below already belong to another wave model. </translation>
    </message>
    <message>
        <source>Selecione uma das opções :</source>
        <translation>Select one of the options:</translation>
    </message>
    <message>
        <source>Inclua esses nós apenas no modelo de propagação de ondas</source>
        <translation>Include these nodes in the wave propagation model only</translation>
    </message>
    <message>
        <source>Inclua esses nós apenas no modelo de geração de ondas</source>
        <translation>Include these nodes in the wave generation model only</translation>
    </message>
    <message>
        <source>Incluia esses nós em ambos os modelos</source>
        <translation>Include these nodes in both models</translation>
    </message>
    <message>
        <source>Nós Acoplados</source>
        <translation>Coupled Nodes</translation>
    </message>
    <message>
        <source>Insere um nó na região de acoplamento</source>
        <translation>Inserts a node in the coupling region</translation>
    </message>
    <message>
        <source>Seleciona os nós para acoplamento</source>
        <translation>Selects the nodes for coupling</translation>
    </message>
    <message>
        <source>Importa os nós de um arquivo</source>
        <translation>Imports the nodes from a file</translation>
    </message>
    <message>
        <source>O nó já consta da lista de nós acoplados.</source>
        <translation>The node is already in the list of coupled nodes.</translation>
    </message>
    <message>
        <source>A composição de nós foi modificada. Deseja salvar as alterações?</source>
        <translation>The node set was changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>Inclui efeito de ondas</source>
        <translation>Includes wave effects</translation>
    </message>
    <message>
        <source>Nivel Maré</source>
        <translation>Tide Level</translation>
    </message>
    <message>
        <source>Insere um novo modelo de propagação de onda</source>
        <translation>Inserts a new wave propagation model</translation>
    </message>
    <message>
        <source>Remove o modelo de propagação de onda acoplado</source>
        <translation>Removes the coupled wave propagation model</translation>
    </message>
    <message>
        <source>Importação do roteiro de propagação de onda</source>
        <translation>Import of the wave propagation script</translation>
    </message>
    <message>
        <source>Gráfico...</source>
        <translation>Graph...</translation>
    </message>
    <message>
        <source>Série temporal dos parâmetros de onda</source>
        <translation>Time series of the wave parameters</translation>
    </message>
    <message>
        <source>Listagem</source>
        <translation>Listing</translation>
    </message>
    <message>
        <source>Data hh:mm</source>
        <translation>Date hh:mm</translation>
    </message>
    <message>
        <source>O tempo é de preenchimento obrigatório.</source>
        <translation>The time is required.</translation>
    </message>
    <message>
        <source>O modelo de propagação de onda é de preenchimento obrigatório.</source>
        <translation>The wave propagation model is required.</translation>
    </message>
    <message>
        <source>Valor Limite de Batimetria (m)</source>
        <translation>Bathymetry Limit Value (m)</translation>
    </message>
    <message>
        <source>Transferência de Valores</source>
        <translation>Value Transfer</translation>
    </message>
    <message>
        <source>Interpolação Ponderada</source>
        <translation>Weighted Interpolation</translation>
    </message>
    <message>
        <source>Interpolação Surfer</source>
        <translation>Surfer Interpolation</translation>
    </message>
    <message>
        <source>Com Filtro</source>
        <translation>With Filter</translation>
    </message>
    <message>
        <source>Peso de Ponderação</source>
        <translation>Weighting Factor</translation>
    </message>
    <message>
        <source>N° vezes:</source>
        <translation>No. of times:</translation>
    </message>
    <message>
        <source>Confirma a remoção do modelo de propagação de onda?</source>
        <translation>Confirm the removal of the wave propagation model?</translation>
    </message>
    <message>
        <source>Importação de Roteiro de Propagação de Onda</source>
        <translation>Wave Propagation Script Import</translation>
    </message>
    <message>
        <source>Título lido</source>
        <translation>Title read</translation>
    </message>
    <message>
        <source>Forneça o modelo de propagação de onda para o título %s.</source>
        <translation>Give the wave propagation model for the title %s.</translation>
    </message>
    <message>
        <source>Desenha Série Temporal de Onda</source>
        <translation>Draw Wave Time Series</translation>
    </message>
    <message>
        <source>Acoplamento 1D</source>
        <translation>1D Coupling</translation>
    </message>
    <message>
        <source>Acoplamento: Seção do M1D com Lado de Elemento  </source>
        <translation>Coupling: 1DM Section with Element Side  </translation>
    </message>
    <message>
        <source>Modelo Hidrodinamico 1D</source>
        <translation>1D Hydrodynamic Model</translation>
    </message>
    <message>
        <source>Nó Central</source>
        <translation>Central Node</translation>
    </message>
    <message>
        <source>Insere um acoplamento</source>
        <translation>Inserts a coupling</translation>
    </message>
    <message>
        <source>Remove o acoplamento</source>
        <translation>Removes the coupling</translation>
    </message>
    <message>
        <source>Edita o acoplamento</source>
        <translation>Edits the coupling</translation>
    </message>
    <message>
        <source>Mostra o acoplamento </source>
        <translation>Shows the coupling </translation>
    </message>
    <message>
        <source>Confirma a remoção do acoplamento 1D?</source>
        <translation>Confirm the removal of the 1D coupling?</translation>
    </message>
    <message>
        <source>Modelo Hidrodinâmico 1D</source>
        <translation>1D Hydrodynamic Model</translation>
    </message>
    <message>
        <source>Seção do Modelo Hidrodinâmico 1D</source>
        <translation>Section of the 1D Hydrodynamic Model</translation>
    </message>
    <message>
        <source>Mostra o modelo hidrodinâmico 1D</source>
        <translation>Shows the 1D hydrodynamic model</translation>
    </message>
    <message>
        <source>Edita o modelo hidrodinâmico 1D</source>
        <translation>Edits the 1D hydrodynamic model</translation>
    </message>
    <message>
        <source>Não existem linhas suficientes no arquivo para todos os nós.</source>
        <translation>The file does not have enough lines for all the nodes.</translation>
    </message>
    <message>
        <source>Não foi possível fazer a importação, na linha %d.</source>
        <translation>The import could not be done, at line %d.</translation>
    </message>
    <message>
        <source>Não foi possível fazer a importação.</source>
        <translation>The import could not be done.</translation>
    </message>
    <message>
        <source>As coordenadas da estação é de preenchimento obrigatório.</source>
        <translation>The station's coordinates are required.</translation>
    </message>
    <message>
        <source>A taxa é de preenchimento obrigatório.</source>
        <translation>The rate is required.</translation>
    </message>
    <message>
        <source>Este nó já foi inserido.</source>
        <translation>This node has already been inserted.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %s</source>
        <translation>The file %s could not be created</translation>
    </message>
    <message>
        <source>O nó %d não existe</source>
        <translation>Node %d does not exist</translation>
    </message>
    <message>
        <source>Arquivos de Texto (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>Todos os Arquivos (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>Deseja remover as informações existentes?</source>
        <translation>Remove the existing information?</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Delta h</source>
        <translation>Delta h</translation>
    </message>
    <message>
        <source>Fator Delta h</source>
        <translation>Delta h Factor</translation>
    </message>
    <message>
        <source>Fator Valor</source>
        <translation>Value Factor</translation>
    </message>
    <message>
        <source>Por favor digite um valor para o(s) nó(s) selecionado(s)</source>
        <translation>Please type a value for the selected node(s)</translation>
    </message>
    <message>
        <source>Entre um valor de concentração ou de delta h para o(s) nó(s) selecioando(s)</source>
        <translation>Enter a concentration or delta h value for the selected node(s)</translation>
    </message>
    <message>
        <source>Especifique os nós a serem preservados</source>
        <translation>Specify the nodes to preserve</translation>
    </message>
    <message>
        <source>O valor máximo deve ser maior que o valor mínimo</source>
        <translation>The maximum value must be greater than the minimum value</translation>
    </message>
    <message>
        <source>Realiza a Importação da Condição Inicial</source>
        <translation>Imports the Initial Condition</translation>
    </message>
    <message>
        <source>Cancela a Importação</source>
        <translation>Cancels the Import</translation>
    </message>
    <message>
        <source>Taxas</source>
        <translation>Rates</translation>
    </message>
    <message>
        <source>Nós Específicos</source>
        <translation>Specific Nodes</translation>
    </message>
    <message>
        <source>Modo no tempo e no espaço</source>
        <translation>Mode in time and space</translation>
    </message>
    <message>
        <source>Taxa (mm/h)</source>
        <translation>Rate (mm/h)</translation>
    </message>
    <message>
        <source>Intervalo de Tempo (s)</source>
        <translation>Time Interval (s)</translation>
    </message>
    <message>
        <source>Distância Mínima </source>
        <translation>Minimum Distance </translation>
    </message>
    <message>
        <source>Est.</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Valores Locais</source>
        <translation>Local Values</translation>
    </message>
    <message>
        <source>Permanentes</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>Variáveis</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Área Influência</source>
        <translation>Influence Area</translation>
    </message>
    <message>
        <source>Área Inf.</source>
        <translation>Infl. Area</translation>
    </message>
    <message>
        <source>Confirma a remoção do item?</source>
        <translation>Confirm the removal of the item?</translation>
    </message>
    <message>
        <source>Confirma a remoção do nó?</source>
        <translation>Confirm the removal of the node?</translation>
    </message>
    <message>
        <source>Apresenta o vento em forma de mapa no Surfer.</source>
        <translation>Shows the wind as a map in Surfer.</translation>
    </message>
    <message>
        <source>Importa as taxas</source>
        <translation>Imports the rates</translation>
    </message>
    <message>
        <source>Insere uma taxa</source>
        <translation>Inserts a rate</translation>
    </message>
    <message>
        <source>Remove a taxa selecionada</source>
        <translation>Removes the selected rate</translation>
    </message>
    <message>
        <source>Importa as estações</source>
        <translation>Imports the stations</translation>
    </message>
    <message>
        <source>Insere uma nova estação</source>
        <translation>Inserts a new station</translation>
    </message>
    <message>
        <source>Remove a estação selecionada</source>
        <translation>Removes the selected station</translation>
    </message>
    <message>
        <source>Importa um arquivo com as taxas de uma estação</source>
        <translation>Imports a file with the rates of a station</translation>
    </message>
    <message>
        <source>Remove a estação de selecionada</source>
        <translation>Removes the selected station</translation>
    </message>
    <message>
        <source>Remove a informação selecionada na tabela ao lado</source>
        <translation>Removes the selected information in the table beside</translation>
    </message>
    <message>
        <source>Importa as estação </source>
        <translation>Imports the stations </translation>
    </message>
    <message>
        <source>Insere uma estação </source>
        <translation>Inserts a station </translation>
    </message>
    <message>
        <source>Importa taxas</source>
        <translation>Imports rates</translation>
    </message>
    <message>
        <source>Infiltração</source>
        <translation>Infiltration</translation>
    </message>
    <message>
        <source>Distribuição...</source>
        <translation>Distribution...</translation>
    </message>
    <message>
        <source>Apresenta a distribuição da infiltração no Surfer.</source>
        <translation>Shows the infiltration distribution in Surfer.</translation>
    </message>
    <message>
        <source>Campo de Valores</source>
        <translation>Value Field</translation>
    </message>
    <message>
        <source>&amp;Evaporação</source>
        <translation>&amp;Evaporation</translation>
    </message>
    <message>
        <source>&amp;Precipitação</source>
        <translation>&amp;Precipitation</translation>
    </message>
    <message>
        <source>Condição Inicial</source>
        <translation>Initial Condition</translation>
    </message>
    <message>
        <source>Importa Cond. Inicial</source>
        <translation>Import Initial Cond.</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Selecione um tempo de onde serão obtidas as condições iniciais.</source>
        <translation>Select a time from which the initial conditions will be taken.</translation>
    </message>
    <message>
        <source>Busca o nó número:</source>
        <translation>Find node number:</translation>
    </message>
    <message>
        <source>Edita a condição inicial</source>
        <translation>Edits the initial condition</translation>
    </message>
    <message>
        <source>Arquivo...</source>
        <translation>File...</translation>
    </message>
    <message>
        <source>Resultado...</source>
        <translation>Result...</translation>
    </message>
    <message>
        <source>Filtra Elevação...</source>
        <translation>Filter Elevation...</translation>
    </message>
    <message>
        <source>O nó %d não existe.</source>
        <translation>Node %d does not exist.</translation>
    </message>
    <message>
        <source>Para alterar as condições iniciais deste modelo, serão removidos todos os resultados associados. Confirma?</source>
        <translation>To change the initial conditions of this model, all its results will be removed. Confirm?</translation>
    </message>
    <message>
        <source>Fator Elevação</source>
        <translation>Elevation Factor</translation>
    </message>
    <message>
        <source>Fator U &amp;&amp; V</source>
        <translation>U &amp;&amp; V Factor</translation>
    </message>
    <message>
        <source>Tempo em</source>
        <translation>Time in</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Parâmetro de Calibração Cw</source>
        <translation>Calibration parameter Cw</translation>
    </message>
    <message>
        <source>Desenha o campo de vento no Surfer</source>
        <translation>Draws the wind field in Surfer</translation>
    </message>
    <message>
        <source>Rosa...</source>
        <translation>Rose...</translation>
    </message>
    <message>
        <source>Desenha a rosa dos ventos no Grapher</source>
        <translation>Draws the wind rose in Grapher</translation>
    </message>
    <message>
        <source>Intervalo de Tempo entre Valores (s)</source>
        <translation>Time interval between values (s)</translation>
    </message>
    <message>
        <source>Importa a série de vento</source>
        <translation>Imports the wind series</translation>
    </message>
    <message>
        <source>Insere um valor</source>
        <translation>Inserts a value</translation>
    </message>
    <message>
        <source>Remove o valor</source>
        <translation>Removes the value</translation>
    </message>
    <message>
        <source>Vetores...</source>
        <translation>Vectors...</translation>
    </message>
    <message>
        <source>Produz a série de mapas de vetores do vento</source>
        <translation>Produces the series of wind vector maps</translation>
    </message>
    <message>
        <source>Distância Mínima (m)</source>
        <translation>Minimum distance (m)</translation>
    </message>
    <message>
        <source>Remove a estação</source>
        <translation>Removes the station</translation>
    </message>
    <message>
        <source>Importa uma estação com a sua série</source>
        <translation>Imports a station with its series</translation>
    </message>
    <message>
        <source>Desenha os valores locais de vento no Surfer</source>
        <translation>Draws the local wind values in Surfer</translation>
    </message>
    <message>
        <source>Importa os valores locais</source>
        <translation>Imports the local values</translation>
    </message>
    <message>
        <source>Insere um nó</source>
        <translation>Inserts a node</translation>
    </message>
    <message>
        <source>Remove o nó</source>
        <translation>Removes the node</translation>
    </message>
    <message>
        <source>Importa a série do nó</source>
        <translation>Imports the series of the node</translation>
    </message>
    <message>
        <source>Confirma a remoção da estação de vento?</source>
        <translation>Remove the wind station?</translation>
    </message>
    <message>
        <source>Deseja remover as estações de vento existentes?</source>
        <translation>Remove the existing wind stations?</translation>
    </message>
    <message>
        <source>Deseja remover as informações de vento existentes?</source>
        <translation>Remove the existing wind data?</translation>
    </message>
    <message>
        <source>Já existe um nó com número %d cadastrado. Linha ignorada.</source>
        <translation>A node numbered %d is already listed. Line skipped.</translation>
    </message>
    <message>
        <source>Vento</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Rosa dos Ventos</source>
        <translation>Wind Rose</translation>
    </message>
    <message>
        <source>Mod-Vento</source>
        <translation>Wind-Speed</translation>
    </message>
    <message>
        <source>Dir-Vento</source>
        <translation>Wind-Dir</translation>
    </message>
    <message>
        <source>Vento-X</source>
        <translation>Wind-X</translation>
    </message>
    <message>
        <source>Vento-Y</source>
        <translation>Wind-Y</translation>
    </message>
    <message>
        <source>Vetor</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>O tempo deve ser maior que o tempo inicial da simulação</source>
        <translation>The time must be greater than the start time of the simulation</translation>
    </message>
    <message>
        <source>O tempo deve ser menor que o tempo %g ,que é o tempo da última informação de vento do modelo.</source>
        <translation>The time must be less than %g, the time of the model's last wind value.</translation>
    </message>
    <message>
        <source>&amp;Vento</source>
        <translation>&amp;Wind</translation>
    </message>
    <message>
        <source>Comparação</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Basta um dos critérios (OU)</source>
        <translation>Any one criterion is enough (OR)</translation>
    </message>
    <message>
        <source>Insere um critério</source>
        <translation>Inserts a criterion</translation>
    </message>
    <message>
        <source>Remove o critério selecionado</source>
        <translation>Removes the selected criterion</translation>
    </message>
    <message>
        <source>Limpa</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Apresenta Valores de Nível na Fronteira Aberta</source>
        <translation>Shows Level Values at the Open Boundary</translation>
    </message>
    <message>
        <source>Intervalo Tempo</source>
        <translation>Time Interval</translation>
    </message>
    <message>
        <source>Tempo no Eixo do Gráfico</source>
        <translation>Time on the Graph Axis</translation>
    </message>
    <message>
        <source>Desenha Nivel Médio Variável</source>
        <translation>Draws Variable Mean Level</translation>
    </message>
    <message>
        <source>Combina Estações</source>
        <translation>Combine Stations</translation>
    </message>
    <message>
        <source>Nó Front. Aberta</source>
        <translation>Open Bound. Node</translation>
    </message>
    <message>
        <source>Estima Fator</source>
        <translation>Estimate Factor</translation>
    </message>
    <message>
        <source>Velocidade Residual</source>
        <translation>Residual Velocity</translation>
    </message>
    <message>
        <source>Coluna Água Média</source>
        <translation>Mean Water Column</translation>
    </message>
    <message>
        <source>Permanente</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Variável</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Importa grupos de absorção de um arquivo texto; linhas vazias e linhas iniciadas por &quot;#&quot; são ignoradas.</source>
        <translation>Imports absorption groups from a text file; empty lines and lines starting with &quot;#&quot; are ignored.</translation>
    </message>
    <message>
        <source>Linha 1: o número n de grupos, o modo de escolha dos nós (0 à mão, 1 automático), o tipo de cada grupo (0 permanente, 1 variável) e o que cada grupo absorve (1 elevação, 2 velocidade, 3 elevação e velocidade).</source>
        <translation>Line 1: the number n of groups, the node selection mode (0 by hand, 1 automatic), the kind of each group (0 permanent, 1 variable) and what each group absorbs (1 elevation, 2 velocity, 3 elevation and velocity).</translation>
    </message>
    <message>
        <source>À mão, duas linhas por grupo: o número k de nós seguido dos k nós; os k coeficientes de absorção, entre 0 e 1.</source>
        <translation>By hand, two lines per group: the number k of nodes followed by the k nodes; the k absorption coefficients, between 0 and 1.</translation>
    </message>
    <message>
        <source>Automático, uma linha por grupo: comprimento, largura, X e Y do centro (nas coordenadas da malha), ângulo do comprimento com o eixo x (graus), peso máximo, alfa e a fórmula (1 Tipo 1, outro valor Tipo 2).</source>
        <translation>Automatic, one line per group: length, width, X and Y of the centre (in the mesh's coordinates), angle of the length with the x axis (degrees), maximum weight, alpha and the formula (1 Type 1, any other value Type 2).</translation>
    </message>
    <message>
        <source>Depois, os valores: uma linha para os grupos permanentes, uma linha por passo para os variáveis; um índice informativo e, para cada grupo, a elevação e/ou U e V.</source>
        <translation>Then the values: one line for permanent groups, one line per step for variable ones; an informative index and, for each group, the elevation and/or U and V.</translation>
    </message>
    <message>
        <source>Tempo (h)</source>
        <translation>Time (h)</translation>
    </message>
    <message>
        <source>Tempo (dias)</source>
        <translation>Time (days)</translation>
    </message>
    <message>
        <source>Tempo (Data &amp; h)</source>
        <translation>Time (Date &amp; h)</translation>
    </message>
    <message>
        <source>Insere um valor de velocidade</source>
        <translation>Inserts a velocity value</translation>
    </message>
    <message>
        <source>Remove o valor de velocidade selecionado</source>
        <translation>Removes the selected velocity value</translation>
    </message>
    <message>
        <source>&amp;Filtro...</source>
        <translation>&amp;Filter...</translation>
    </message>
    <message>
        <source>&amp;Config.</source>
        <translation>&amp;Config.</translation>
    </message>
    <message>
        <source>Fronteira Aberta - Condições de Níveis de Água</source>
        <translation>Open Boundary - Water Level Conditions</translation>
    </message>
    <message>
        <source>Apenas valores permanentes</source>
        <translation>Permanent values only</translation>
    </message>
    <message>
        <source>Valores dados ou importados de arquivo</source>
        <translation>Values given or imported from a file</translation>
    </message>
    <message>
        <source>Valores genéricos calculados via constantes harmônicas dadas</source>
        <translation>Generic values computed from given harmonic constants</translation>
    </message>
    <message>
        <source>Valores datados calculados via constantes harmônicas dadas</source>
        <translation>Dated values computed from given harmonic constants</translation>
    </message>
    <message>
        <source>Utiliza a elevação definida no primeiro nó para os demais nós</source>
        <translation>Uses the elevation defined at the first node for the other nodes</translation>
    </message>
    <message>
        <source>Utiliza Gerador de Nível Médio Diferencial (GNMD) Variável na Fronteira Aberta</source>
        <translation>Uses a Variable Differential Mean Level Generator (GNMD) at the Open Boundary</translation>
    </message>
    <message>
        <source>Utiliza Nível Médio Variável na Fronteira Aberta</source>
        <translation>Uses a Variable Mean Level at the Open Boundary</translation>
    </message>
    <message>
        <source>Int. de tempo da elevação (s)</source>
        <translation>Elevation time int. (s)</translation>
    </message>
    <message>
        <source>Distância somada a cada distância entre ponto e estação na ponderação pelo inverso da distância; o menor valor admitido é 0.001 m.</source>
        <translation>Distance added to every point-to-station distance in the inverse-distance weighting; the smallest value admitted is 0.001 m.</translation>
    </message>
    <message>
        <source>Expoente dos pesos do inverso da distância; o valor assumido é 1.</source>
        <translation>Exponent of the inverse-distance weights; the value assumed is 1.</translation>
    </message>
    <message>
        <source>Mostra os valores de maré na fronteira aberta</source>
        <translation>Shows the tide values at the open boundary</translation>
    </message>
    <message>
        <source>Fronteira de Terra - Condições de Fluxos</source>
        <translation>Land Boundary - Flow Conditions</translation>
    </message>
    <message>
        <source>Apenas valores permanentes em todos os nós.</source>
        <translation>Permanent values only at every node.</translation>
    </message>
    <message>
        <source>Considera séries temporais de valores para alguns nós (hidrogramas).</source>
        <translation>Considers time series of values for some nodes (hydrographs).</translation>
    </message>
    <message>
        <source>Tipo dos Valores</source>
        <translation>Kind of Values</translation>
    </message>
    <message>
        <source>Vazão Específica (m³/s/m)</source>
        <translation>Specific Discharge (m³/s/m)</translation>
    </message>
    <message>
        <source>Modo dos vértices</source>
        <translation>Vertex mode</translation>
    </message>
    <message>
        <source>Coeficiente de deslizamento</source>
        <translation>Sliding coefficient</translation>
    </message>
    <message>
        <source>Talude Máximo</source>
        <translation>Maximum Slope</translation>
    </message>
    <message>
        <source>Confirma a remoção da elevação?</source>
        <translation>Confirm the removal of the elevation?</translation>
    </message>
    <message>
        <source>Curva de Maré</source>
        <translation>Tide Curve</translation>
    </message>
    <message>
        <source>Tempo (data &amp; h)</source>
        <translation>Time (date &amp; h)</translation>
    </message>
    <message>
        <source>Intervalo de Tempo (seg.)</source>
        <translation>Time Interval (sec.)</translation>
    </message>
    <message>
        <source>Importa um arquivo com os níveis de uma estação</source>
        <translation>Imports a file with the levels of a station</translation>
    </message>
    <message>
        <source>Mostra o gráfico do nível médio variável</source>
        <translation>Shows the graph of the variable mean level</translation>
    </message>
    <message>
        <source>Int. de tempo da série GNMD (s)</source>
        <translation>GNMD series time int. (s)</translation>
    </message>
    <message>
        <source>Insere um segmento</source>
        <translation>Inserts a segment</translation>
    </message>
    <message>
        <source>Remove o segmento selecionado</source>
        <translation>Removes the selected segment</translation>
    </message>
    <message>
        <source>Sugere</source>
        <translation>Suggest</translation>
    </message>
    <message>
        <source>Importa a série geradora</source>
        <translation>Imports the generator series</translation>
    </message>
    <message>
        <source>Mostra o gráfico do nível médio diferencial</source>
        <translation>Shows the graph of the differential mean level</translation>
    </message>
    <message>
        <source>Confirma a remoção do nível?</source>
        <translation>Confirm the removal of the level?</translation>
    </message>
    <message>
        <source>Confirma a remoção do segmento?</source>
        <translation>Confirm the removal of the segment?</translation>
    </message>
    <message>
        <source>Tempo (data hh:mm)</source>
        <translation>Time (date hh:mm)</translation>
    </message>
    <message>
        <source>Horas do Dia</source>
        <translation>Hours of the Day</translation>
    </message>
    <message>
        <source>Dias (tempo inicial = %s)</source>
        <translation>Days (start time = %s)</translation>
    </message>
    <message>
        <source>Selecione antes uma estação</source>
        <translation>Select a station first</translation>
    </message>
    <message>
        <source>Preencha a profundidade com um valor maior que 0.</source>
        <translation>Fill in the depth with a value greater than 0.</translation>
    </message>
    <message>
        <source>Selecione antes um tempo.</source>
        <translation>Select a time first.</translation>
    </message>
    <message>
        <source>Nível inválido.</source>
        <translation>Invalid level.</translation>
    </message>
    <message>
        <source>Resultado do tempo %s - Nível Z = %s</source>
        <translation>Result of time %s - Z level = %s</translation>
    </message>
    <message>
        <source>Resultado do tempo %s - Profundidade = %g</source>
        <translation>Result of time %s - Depth = %g</translation>
    </message>
    <message>
        <source>Resultado da estação %s</source>
        <translation>Result of station %s</translation>
    </message>
    <message>
        <source>Seleção de Planos</source>
        <translation>Plane Selection</translation>
    </message>
    <message>
        <source>Nível Z:</source>
        <translation>Z Level:</translation>
    </message>
    <message>
        <source>Profundidade (m):</source>
        <translation>Depth (m):</translation>
    </message>
    <message>
        <source>Opções de Gráficos</source>
        <translation>Graph Options</translation>
    </message>
    <message>
        <source>Séries Temporais ou Elipses</source>
        <translation>Time Series or Ellipses</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Saída de séries temporais de vetores pelo Surfer</source>
        <translation>Vector time-series output to Surfer</translation>
    </message>
    <message>
        <source>O intervalo de tempo dos resultados temporal deve ser preenchido.</source>
        <translation>The time interval of the temporal results must be filled in.</translation>
    </message>
    <message>
        <source>O intervalo de tempo deve ser preenchido.</source>
        <translation>The time interval must be filled in.</translation>
    </message>
    <message>
        <source>Int. Tempo (h)</source>
        <translation>Time Int. (h)</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>O arquivo %s não pode ser lido. Verifique-o.</source>
        <translation>The file %s cannot be read. Please check it.</translation>
    </message>
    <message>
        <source>O modelo está sendo executado por outra instância do programa (computador %1, processo %2, desde %3; registro renovado pela última vez em %4 UTC). Uma execução que não renova seu registro por %5 minutos é tida como interrompida.</source>
        <translation>The model is being run by another instance of the program (computer %1, process %2, since %3; record last renewed at %4 UTC). A run that does not renew its record for %5 minutes is taken as interrupted.</translation>
    </message>
    <message>
        <source>O valor '%1' da coluna %2 (linha %3) não é um número nem uma data: o gráfico não pode ser desenhado.</source>
        <translation>The value '%1' of column %2 (row %3) is neither a number nor a date: the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>O gráfico "%1" precisa de %2 colunas na consulta, que tem %3: falta a coluna %4.</source>
        <translation>The "%1" chart needs %2 columns in the query, which has %3: column %4 is missing.</translation>
    </message>
    <message>
        <source>'%1' não é %2 para o parâmetro %3.</source>
        <translation>'%1' is not %2 for the parameter %3.</translation>
    </message>
    <message>
        <source>uma data válida (dd/mm/aaaa)</source>
        <translation>a valid date (dd/mm/yyyy)</translation>
    </message>
    <message>
        <source>um número inteiro válido</source>
        <translation>a valid integer</translation>
    </message>
    <message>
        <source>um número válido</source>
        <translation>a valid number</translation>
    </message>
    <message>
        <source>uma hora válida (hh:mm ou hh:mm:ss)</source>
        <translation>a valid time (hh:mm or hh:mm:ss)</translation>
    </message>
    <message>
        <source>uma data e hora válida (dd/mm/aaaa hh:mm)</source>
        <translation>a valid date and time (dd/mm/yyyy hh:mm)</translation>
    </message>
    <message>
        <source>'%1' não é uma data e hora válida.</source>
        <translation>'%1' is not a valid date and time.</translation>
    </message>
    <message>
        <source>O início da análise (%1) deve ser uma hora inteira: a análise toma o período em horas inteiras.</source>
        <translation>The start of the analysis (%1) must be a whole hour: the analysis takes its period in whole hours.</translation>
    </message>
    <message>
        <source>O fim da análise (%1) deve ser uma hora inteira: a análise toma o período em horas inteiras.</source>
        <translation>The end of the analysis (%1) must be a whole hour: the analysis takes its period in whole hours.</translation>
    </message>
    <message>
        <source>O intervalo de tempo da curva de maré geraria mais de %d linhas. Use um intervalo maior.</source>
        <translation>The time interval of the tide curve would make more than %d lines. Use a larger interval.</translation>
    </message>
    <message>
        <source>O intervalo de tempo da curva de maré é pequeno demais para os tempos dados: dois tempos seguidos seriam iguais. Use um intervalo maior.</source>
        <translation>The time interval of the tide curve is too small for the given times: two consecutive times would be equal. Use a larger interval.</translation>
    </message>
    <message>
        <source>O intervalo de tempo dos resultados temporal geraria mais de %d tempos na lista. Use um intervalo maior.</source>
        <translation>The time interval of the temporal results would make more than %d times in the list. Use a larger interval.</translation>
    </message>
    <message>
        <source>O modelo guarda mais de %d tempos de resultado: a lista dos tempos não os mostra.</source>
        <translation>The model stores more than %d result times: the list of times does not show them.</translation>
    </message>
    <message>
        <source>Os resultados da pasta %s guardam mais de %d tempos: a lista dos tempos não os mostra.</source>
        <translation>The results in the folder %s store more than %d times: the list of times does not show them.</translation>
    </message>
    <message>
        <source>O intervalo de resultados espaciais é pequeno demais para os tempos dos resultados da pasta %s: dois tempos seguidos da lista seriam iguais.</source>
        <translation>The interval of the spatial results is too small for the times of the results in the folder %s: two consecutive times of the list would be equal.</translation>
    </message>
    <message>
        <source>O passo de tempo do modelo é pequeno demais para os tempos dos resultados da pasta %s: dois tempos seguidos seriam iguais.</source>
        <translation>The time step of the model is too small for the times of the results in the folder %s: two consecutive times would be equal.</translation>
    </message>
    <message>
        <source>O intervalo de tempo das estações é pequeno demais para os tempos dos resultados da pasta %s: dois tempos seguidos da lista seriam iguais. Use um intervalo maior.</source>
        <translation>The time interval of the stations is too small for the times of the results in the folder %s: two consecutive times of the list would be equal. Use a larger interval.</translation>
    </message>
    <message>
        <source>O intervalo de tempo das estações geraria mais de %d tempos na lista dos resultados da pasta %s. Use um intervalo maior.</source>
        <translation>The time interval of the stations would make more than %d times in the list of the results in the folder %s. Use a larger interval.</translation>
    </message>
    <message>
        <source>Para alterar a conectividade, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. Confirma?</source>
        <translation>To change the connectivity, all 1D hydrodynamic models associated with this mesh will be removed. Confirm?</translation>
    </message>
    <message>
        <source>Para remover a conecção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. Confirma?</source>
        <translation>To remove the connection, all 1D hydrodynamic models associated with this mesh will be removed. Confirm?</translation>
    </message>
    <message>
        <source>Para inserir uma seção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. Confirma?</source>
        <translation>To insert a section, all 1D hydrodynamic models associated with this mesh will be removed. Confirm?</translation>
    </message>
    <message>
        <source>Para remover esta seção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. Confirma?</source>
        <translation>To remove this section, all 1D hydrodynamic models associated with this mesh will be removed. Confirm?</translation>
    </message>
    <message>
        <source>Para editar esta malha, serão removidos todos os resultados dos modelos hidrodinâmicos 1D associados a ela. Confirma?</source>
        <translation>To edit this mesh, all results of the 1D hydrodynamic models associated with it will be removed. Confirm?</translation>
    </message>
    <message>
        <source>modelos hidrodinâmicos 1D</source>
        <translation>1D hydrodynamic models</translation>
    </message>
    <message>
        <source>modelos hidrodinâmicos 1D e de transporte 1D</source>
        <translation>1D hydrodynamic and 1D transport models</translation>
    </message>
    <message>
        <source>Os resultados dos modelos acoplados também serão removidos: %1.</source>
        <translation>The results of the coupled models will also be removed: %1.</translation>
    </message>
</context>
</TS>
