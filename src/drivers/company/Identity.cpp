// The company's name, and its logo, which comes from the image service and is kept in a file.
#include "drivers/MotoristaManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/storage/Files.h"
#include "shell/profile/ImageHandler.h"

namespace korvo {

std::string MotoristaManager::NomeEmpresa() const {
  return save.nomeEmpresa.empty() ? T("Minha Transportadora", "My Company", "Mi Transportadora")
                                  : save.nomeEmpresa;
}

// The name is stored whatever becomes of the code. An unchanged code skips the logo part, so a
// mere rename downloads nothing, and an empty code removes the logo.
Refusal MotoristaManager::DefinirEmpresa(const std::string& name, const std::string& code) {
  // The limit counts UTF-16 units, so an accented letter usually takes one and most emoji two or
  // more.
  save.nomeEmpresa = Text::CutUtf16(Text::Trim(name), maxNomeEmpresa);
  if (const std::string clean = LimparCodigo(code); clean != save.logoUrl) {
    if (!clean.empty() && !CodigoValido(clean)) {
      Salvar();  // the name is kept even though the logo code is not
      return T("Use só o final do link, terminando em .png ou .jpg",
               "Use only the link ending, with .png or .jpg",
               "Usa solo el final del enlace, con .png o .jpg");
    }
    save.logoUrl = clean;
    Logo = nullptr;
    ApagarLogo();  // or a failed download would bring the old logo back at the next start
    if (!clean.empty()) BaixarLogo();
  }
  Mudou();
  return {};
}

std::string MotoristaManager::LimparCodigo(std::string_view text) {
  // The query goes first, or a slash inside it would be taken for the last one: a/logo.png?x=b/c
  // gives logo.png and not c.
  text = text.substr(0, text.find_first_of("?#"));
  if (size_t slash = text.rfind('/'); slash != text.npos) text.remove_prefix(slash + 1);
  return Text::Trim(text);
}

bool MotoristaManager::CodigoValido(const std::string& code) {
  const std::string lower = Text::Lower(code);
  return lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
}

std::string MotoristaManager::LogoUrl() const {
  return save.logoUrl.empty() ? "" : ImageHandler::MakeUri(save.logoUrl);
}

std::string MotoristaManager::CaminhoLogo() { return Files::DataFolder() + "/empresa_logo.png"; }

std::optional<std::string> MotoristaManager::CaminhoArquivoLogo() {
  return Files::Exists(CaminhoLogo()) ? std::optional(CaminhoLogo()) : std::nullopt;
}

void MotoristaManager::BaixarLogo() {
  auto take = [this, code = save.logoUrl](const Web::PictureReply& reply) {
    if (code != save.logoUrl) return;  // replaced or removed meanwhile
    if (!reply.texture) {
      Log::Warning("[Motoristas] Logo não baixou: {}", reply.error);
      return Avisar(
          T("Não consegui baixar a imagem", "Couldn't download the image", "No pude descargar la imagen"));
    }
    Logo = MakeSprite(reply.texture);
    // A failed write costs only the kept copy: the logo still shows now, and CarregarLogo
    // downloads it again when it finds no usable file.
    if (!Files::Write(CaminhoLogo(), reply.texture->Pixels().EncodePng()))
      Log::Warning("[Motoristas] {} cannot be written", CaminhoLogo());
    // The picture has changed but the save has not, so listeners are told directly and not through
    // Mudou.
    OnMudou.Raise();
  };
  Web::GetPicture(LogoUrl(), this, take, {.timeout = logoTimeout});
}

// The kept file is tried first; one that is missing or does not decode leads to a new download,
// which writes the file again.
void MotoristaManager::CarregarLogo() {
  if (save.logoUrl.empty()) return;
  if (auto picture = Picture::Decode(Files::Read(CaminhoLogo()).value_or("")))
    Logo = MakeSprite(std::move(*picture));
  else
    BaixarLogo();
}

// A file that does not exist counts as deleted and gives no warning.
void MotoristaManager::ApagarLogo() {
  if (Files::Exists(CaminhoLogo()) && !Files::Delete(CaminhoLogo()))
    Log::Warning("[Motoristas] {} cannot be deleted", CaminhoLogo());
}

}  // namespace korvo
