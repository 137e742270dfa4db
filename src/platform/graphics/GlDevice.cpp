/*
 * Draws a DrawList with OpenGL ES 3 into whichever framebuffer is bound: the window's for Draw, a
 * temporary one for Capture. A draw clears, uploads all vertices and indices, describes the vertex
 * layout, then sets the state of each batch and draws its share of the indices. GL state outlives
 * each call, so the order of the steps matters and each draw sets again what an earlier one may
 * have changed.
 */
#include "platform/graphics/GlDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Logger.h"

namespace platform {

namespace {

// Positions are already in clip space and pass through unchanged. `aExtra` leaves twice: `setting`
// is flat, one value for the whole triangle, while `point` is interpolated across it. The
// locations must match DescribeVertices.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aExtra;
out vec2 uv;
out vec4 tint;
flat out vec3 setting;
out vec2 point;
void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    uv = aUv;
    tint = aColor;
    setting = aExtra;
    point = aExtra.xy;
})";

// Ends inside main; Compile adds a program's body and the closing line. `sharpen` scales and
// shifts all four channels: with 4 and -1.5, an input of 0.5 stays 0.5, 0.6 becomes 0.9 and 0.3 is
// clamped to 0.
constexpr const char* FragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D first, second;
in vec2 uv;
in vec4 tint;
flat in vec3 setting;
in vec2 point;
out vec4 result;
vec4 sharpen(vec4 c) { return clamp(c * setting.x + setting.y, 0.0, 1.0); }
void main() {
    vec4 c = texture(first, uv);
)";

// Each body changes `c`, which the closing line then multiplies by the tint. Colours are
// premultiplied, so fading scales all four channels alike.
const char* FragmentBody(Program program) {
    switch (program) {
        case Program::Solid: return "c = vec4(1.0);";
        case Program::Plain: return "c = sharpen(c);";
        // Tints before greying, so that the tint loses its colour too, and returns early to avoid
        // being tinted twice.
        case Program::Grey:
            return "c = sharpen(c) * tint;"
                   "result = vec4(mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), setting.z), c.a);"
                   "return;";
        case Program::Shape: return "c = sharpen(c); if (c.a < 0.5) discard;";
        // With `setting.z` at 0.8, a pixel at radius 0.9 keeps half its colour. The limit of 0.999
        // keeps the two edges of smoothstep apart, as its result is undefined when they meet.
        case Program::Circle:
            return "float radius = length(point);"
                   "if (radius > 1.0 || c.a < 0.004) discard;"
                   "c *= 1.0 - smoothstep(min(setting.z, 0.999), 1.0, radius);";
        case Program::Subtract: return "c *= 1.0 - setting.z * texture(second, point).a;";
    }
    return "";
}

GLuint Compile(Program kind) {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum type, const char* source) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion; GL keeps it while it is attached to the program.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VertexShader);
    attach(GL_FRAGMENT_SHADER, (std::string(FragmentHead) + FragmentBody(kind) + "result = c * tint; }").c_str());
    glLinkProgram(program);
    GLint linked = 0;
    // Compile errors are not asked for separately: a shader that does not compile makes the link
    // fail, which is logged here.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        engine::Logger::Error(std::string("A shader does not link: ") + log);
    }
    glUseProgram(program);
    // `first` stays on unit 0, the default. Programs that do not use `second` give location -1,
    // which GL ignores.
    glUniform1i(glGetUniformLocation(program, "second"), 1);
    return program;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Both tables follow the order of their enums, so a change to either enum must be made here too.
// GL compares the given value with the stored one: `Less` passes where `value` is below what the
// stencil holds. The write happens only where the test passes.
void ApplyStencil(const Stencil& stencil) {
    static constexpr GLenum Tests[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                       GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    static constexpr GLenum Writes[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
    Switch(GL_STENCIL_TEST, stencil.test != StencilTest::Off);
    glStencilFunc(Tests[size_t(stencil.test)], stencil.value, 255);
    glStencilOp(GL_KEEP, GL_KEEP, Writes[size_t(stencil.write)]);
    // Bit 3 is red and bit 0 alpha, so 14 (binary 1110) writes the colours and leaves alpha as it
    // is.
    const auto writes = [&](int bit) { return GLboolean(stencil.colorMask >> bit & 1); };
    glColorMask(writes(3), writes(2), writes(1), writes(0));
}

void Clear(const DrawList& list) {
    const engine::Vec2 corner = list.viewport.min, size = list.viewport.Size();
    const bool letterboxed = size != engine::Vec2(list.width, list.height);
    // glClear obeys the colour mask, and the last batch of an earlier draw may have left some
    // channels off.
    ApplyStencil({});
    glViewport(corner.x, corner.y, size.x, size.y);
    if (letterboxed) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (list.clear) {
        // glClear ignores the viewport, so the scissor keeps the background off the black bars.
        Switch(GL_SCISSOR_TEST, letterboxed);
        glScissor(corner.x, corner.y, size.x, size.y);
        glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    const auto usesStencil = [](const DrawList::Batch& batch) { return batch.state.stencil.test != StencilTest::Off; };
    // Runs after the scissor is off and so resets the whole surface; lists that never test the
    // stencil save the work.
    if (std::ranges::any_of(list.batches, usesStencil)) glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    // Replaces the whole store on each draw, so the driver need not wait for a draw that still
    // reads the old one. The buffer stays bound for the calls that follow.
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// GL takes offsets into buffers as pointers.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Attribute pointers refer to the GL_ARRAY_BUFFER bound at this moment, so the vertices must have
// been filled in just before.
void DescribeVertices() {
    using Vertex = DrawList::Vertex;
    const auto attribute = [](GLuint index, int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        // Whatever is not a float is normalised: the colour's bytes from 0 to 255 reach the shader
        // as 0 to 1.
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(3, 3, GL_FLOAT, offsetof(Vertex, extra));
}

}  // namespace

GlDevice::GlDevice() {
    glGenBuffers(_buffers.size(), _buffers.data());
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, over what its alpha lets through.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    WarmUp();
}

void GlDevice::WarmUp() {
    // Drivers compile a program when it first draws, which would be felt as the first dialog opens.
    const TextureId texture = GlDevice::CreateTexture(2, 2);
    DrawList list{.width = 1, .height = 1, .viewport = {{0, 0}, {1, 1}}, .clear = false};
    // Colour is left at 0, which blends to no change, and the viewport fills the surface, so no
    // bars are cleared. The warm-up therefore leaves the window's pixels alone.
    list.vertices = {{{-1, -1}}, {{1, -1}}, {{0, 1}}};
    for (const Program program : {Program::Solid, Program::Plain, Program::Grey}) {
        list.indices.insert(list.indices.end(), {0, 1, 2});
        list.batches.push_back({{.texture = texture, .program = program}, 3});
    }
    GlDevice::Draw(list);
    GlDevice::DestroyTexture(texture);
}

GlDevice::~GlDevice() {
    // Slots that were never compiled hold 0, which glDeleteProgram ignores.
    for (const GLuint program : _programs) glDeleteProgram(program);
    glDeleteBuffers(_buffers.size(), _buffers.data());
}

TextureId GlDevice::CreateTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // The default filter reads mipmaps, and this texture has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void GlDevice::Upload(TextureId texture, int x, int y, const engine::Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels.data());
}

void GlDevice::DestroyTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
}

void GlDevice::Draw(const DrawList& list) {
    Clear(list);
    Fill(GL_ARRAY_BUFFER, _buffers[0], list.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _buffers[1], list.indices);
    DescribeVertices();
    size_t first = 0;
    for (const DrawList::Batch& batch : list.batches) {
        Apply(batch.state);
        // Batches lie end to end in the index buffer: after one of 3 indices, the next starts at
        // byte 12.
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)));
        first += batch.indexCount;
    }
}

// Binds a framebuffer of its own with colour and stencil, so that Draw works there as it does on
// the window.
engine::Bitmap GlDevice::Capture(const DrawList& list) {
    GLuint framebuffer = 0, attachments[2] = {};
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, attachments);
    const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum role) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, list.width, list.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, renderbuffer);
    };
    attach(attachments[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(attachments[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);

    GlDevice::Draw(list);
    engine::Bitmap picture(list.width, list.height);
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL returns the bottom row first, so rows are swapped end for end; of 5 rows, 0 and 4 trade
    // places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < list.height / 2; ++y) {
        std::swap_ranges(picture.Row(y), picture.Row(y + 1), picture.Row(list.height - 1 - y));
    }

    // Deleting the bound framebuffer makes GL fall back on the window's, so later draws land there
    // again.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, attachments);
    return picture;
}

void GlDevice::Apply(const DrawList::State& state) {
    GLuint& program = _programs[size_t(state.program)];
    // A reference into the array, so the program compiled here is kept for later batches.
    if (!program) program = Compile(state.program);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.secondTexture);
    // Unit 0 is left active, which is where CreateTexture and Upload then bind.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    ApplyStencil(state.stencil);
}

}  // namespace platform
