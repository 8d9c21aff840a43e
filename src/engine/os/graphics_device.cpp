/*
 * Draws a DrawList with one shader program, one vertex buffer and one texture for each atlas page.
 * Draw first uploads the blocks the atlas has waiting, then clears, fills the buffer and issues
 * one call per batch. The GL state carries much between methods: the program and buffer bound in
 * the constructor stay bound, and BindPage leaves its page bound for the upload or draw that
 * follows. Colours are premultiplied by their alpha throughout. Everything must run on the thread
 * where the context is current, apart from the painting of blocks, which is shared among workers.
 */
#include "engine/os/graphics_device.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <array>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/render/atlas.h"

namespace tarvelo::engine {
namespace {

// Positions are in pixels and end up between -1 and 1: on a screen 1280 wide, x = 960 gives 960 /
// 1280 * 2 - 1 = 0.5.
constexpr const char* VertexShader = R"(
uniform vec2 screenSize;
attribute vec2 position;
attribute vec2 textureCoordinate;
attribute vec4 color;
attribute vec4 darkPoint;
varying vec2 uv;
varying vec4 light;
varying vec4 dark;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = textureCoordinate;
    light = color;
    dark = darkPoint;
})";

// The negative bias leans towards the sharper of two mip levels.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform sampler2D page;
uniform float alphaCutoff;
varying vec2 uv;
varying vec4 light;
varying vec4 dark;

void main() {
    vec4 texel = texture2D(page, uv, -0.4);
    if (texel.a < alphaCutoff) discard;
    gl_FragColor = vec4(texel.rgb * light.rgb + (texel.a - texel.rgb) * dark.rgb, texel.a * dark.a) * light.a;
})";

// The compile status is not asked for here; a shader that does not compile makes the link fail,
// which the constructor checks.
void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

// The offset counts into the buffer bound at the time of the call, so that buffer must be bound
// first. Bytes are normalised, 255 reaching the shader as 1.0, while floats arrive unchanged. The
// name must be an attribute that the linked program uses.
void DescribeAttribute(GLuint program, const char* name, GLint count, GLenum type, std::size_t offset) {
    const auto location = static_cast<GLuint>(glGetAttribLocation(program, name));
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE,
                          sizeof(DrawList::Vertex), reinterpret_cast<const void*>(offset));
}

// The mask is the lowest stencil bit. Writing sets it to 1 and erasing to 0, with colour switched
// off, so the mask's own shape stays unseen. InsideMask then draws where the bit is 1 and
// OutsideMask where it is not.
void ApplyMasking(GLuint program, Masking masking) {
    const bool changesMask = masking == Masking::WriteMask || masking == Masking::EraseMask;
    const GLboolean drawsColor = changesMask ? GL_FALSE : GL_TRUE;
    const GLenum test = masking == Masking::InsideMask    ? GL_EQUAL
                        : masking == Masking::OutsideMask ? GL_NOTEQUAL
                                                          : GL_ALWAYS;

    (masking == Masking::None ? glDisable : glEnable)(GL_STENCIL_TEST);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    // The reference value has two uses: it is what the test compares with, and what GL_REPLACE
    // stores. Hence 0 when erasing and 1 otherwise.
    glStencilFunc(test, masking == Masking::EraseMask ? 0 : 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, changesMask ? GL_REPLACE : GL_KEEP);
    // A mask takes its outline from the texture: texels with alpha below 0.5 are discarded and
    // leave the stencil alone. With a cutoff of 0 nothing is discarded.
    glUniform1f(glGetUniformLocation(program, "alphaCutoff"), changesMask ? 0.5F : 0);
}

GLint Rounded(float value) { return static_cast<GLint>(std::lround(value)); }

}  // namespace

GraphicsDevice::GraphicsDevice() : _program(glCreateProgram()) {
    AttachShader(_program, GL_VERTEX_SHADER, VertexShader);
    AttachShader(_program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("cannot build the shaders: ") + log.data());
    }
    glUseProgram(_program);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // Stays bound from here on. Draw fills whatever buffer is bound, so code that binds another
    // must put this one back.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DescribeAttribute(_program, "position", 2, GL_FLOAT, offsetof(DrawList::Vertex, Position));
    DescribeAttribute(_program, "textureCoordinate", 2, GL_FLOAT, offsetof(DrawList::Vertex, TextureCoordinate));
    DescribeAttribute(_program, "color", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, Color));
    DescribeAttribute(_program, "darkPoint", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, DarkPoint));

    glEnable(GL_BLEND);
    // The shader's colours already carry their alpha, so they are added at full weight. Where
    // DarkPoint has alpha 0, the output alpha is 0 too, nothing behind is dimmed, and the quad
    // adds its light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // A short chain of mip levels is an extension; a driver without it draws from the full size only.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, Atlas::MipLevels);
    // A driver that does not know the parameter raises an error, and 0 then makes BindPage and
    // Upload deal with level 0 alone.
    _mipLevels = glGetError() == GL_NO_ERROR ? Atlas::MipLevels : 0;
}

// Pages are made on first use, with any before them: asking for page 2 when there are none makes
// 0, 1 and 2. Their storage is allocated without contents, for Upload to fill piece by piece.
void GraphicsDevice::BindPage(int page) {
    while (static_cast<int>(_pages.size()) <= page) {
        glGenTextures(1, &_pages.emplace_back());
        glBindTexture(GL_TEXTURE_2D, _pages.back());
        if (_mipLevels > 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, _mipLevels);
        // A mipmap filter on a texture without its chain of levels would make it incomplete, and
        // it would sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipLevels > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        for (int level = 0; level <= _mipLevels; ++level) {
            const int size = Atlas::PageSize >> level;
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
    }
    glBindTexture(GL_TEXTURE_2D, _pages[page]);
}

void GraphicsDevice::Upload(Atlas& atlas) {
    const std::vector<AtlasUpload> uploads = atlas.TakeUploads();

    // A scene's first frame waits for all its pictures, and a new object's for its own, so they are painted side by
    // side. What cannot be painted is told of as the upload's own failure.
    std::vector<std::size_t> painted;
    for (std::size_t i = 0; i < uploads.size(); ++i) {
        if (uploads[i].IsPainted) painted.push_back(i);
    }
    // Both vectors get their full size beforehand, and each paint writes only to its own index, so
    // the workers need no lock.
    std::vector<std::vector<Pixmap>> levels(uploads.size());  // each block and its halvings
    std::vector<std::exception_ptr> failures(uploads.size());
    const auto paint = [&](std::size_t i) {
        try {
            Pixmap block = uploads[i].Paint();
            for (int level = 0; level <= _mipLevels; ++level) {
                // The half is taken before the block is moved away. The last level needs none.
                Pixmap half = level < _mipLevels ? block.Halved() : Pixmap();
                levels[i].push_back(std::move(block));
                block = std::move(half);
            }
        } catch (...) {
            // Kept beside its upload and thrown again in the loop below, inside that upload's own
            // Guarded call.
            failures[i] = std::current_exception();
        }
    };
    WorkerThreads().Share(painted.size(), [&](std::size_t i) { paint(painted[i]); });

    for (std::size_t i = 0; i < uploads.size(); ++i) {
        const AtlasUpload& upload = uploads[i];
        Guarded(nullptr, [&] {
            // Blocks not marked IsPainted are produced here, one after another on the calling
            // thread.
            if (!upload.IsPainted) paint(i);
            if (failures[i]) std::rethrow_exception(failures[i]);
            BindPage(upload.Page);
            for (int level = 0; level <= _mipLevels; ++level) {
                const Pixmap& block = levels[i][level];
                // The place shrinks with the level: X = 64 lands at 16 on level 2. X and Y have to
                // be multiples of 1 << _mipLevels for the levels to line up.
                glTexSubImage2D(GL_TEXTURE_2D, level, upload.X >> level, upload.Y >> level, block.Width, block.Height,
                                GL_RGBA, GL_UNSIGNED_BYTE, block.Pixels.data());
            }
        });
    }
}

void GraphicsDevice::Draw(const DrawList& list, Atlas& atlas) {
    Upload(atlas);

    _width = Rounded(list.ScreenSize.X);
    _height = Rounded(list.ScreenSize.Y);
    glViewport(0, 0, _width, _height);
    glUniform2f(glGetUniformLocation(_program, "screenSize"), list.ScreenSize.X, list.ScreenSize.Y);

    Masking masking = Masking::None;
    // Clearing obeys the colour mask and the scissor, both of which the last frame may have left
    // set, so they are reset before glClear.
    ApplyMasking(_program, masking);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(list.Background.R, list.Background.G, list.Background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    const auto size = static_cast<GLsizeiptr>(list.Vertices.size() * sizeof(DrawList::Vertex));
    glBufferData(GL_ARRAY_BUFFER, size, list.Vertices.data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches) {
        // Exchange returns the previous batch's masking and stores this one's, so the state is set
        // only when it changes.
        if (std::exchange(masking, batch.Masking) != batch.Masking) ApplyMasking(_program, masking);
        BindPage(batch.Page);
        const Rect& clip = batch.Clip;
        glScissor(Rounded(clip.Min.X), Rounded(clip.Min.Y), Rounded(clip.Size().X), Rounded(clip.Size().Y));
        glDrawArrays(GL_TRIANGLES, batch.FirstVertex, batch.VertexCount);
    }
}

// Has to be called before the buffers are swapped, since the back buffer's contents are not
// guaranteed afterwards. Before the first Draw the size is 0 by 0.
Pixmap GraphicsDevice::ReadPixels() const {
    Pixmap bottomUp(_width, _height);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.Pixels.data());

    Pixmap picture(_width, _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // GL returns the bottom row first: with a height of 3, row 0 of the picture is row 2
            // of what was read.
            picture.At(x, y) = bottomUp.At(x, _height - 1 - y);
            picture.At(x, y).A = 255;
        }
    }
    return picture;
}

}  // namespace tarvelo::engine
