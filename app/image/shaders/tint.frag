#version 440

layout(location = 0) in vec2 texCoord;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    // The tint, premultiplied, times the item's opacity.
    vec4 colour;
} ubuf;

layout(binding = 1) uniform sampler2D picture;

// The picture is premultiplied, so one product scales every channel, alpha included.
void main()
{
    fragColor = texture(picture, texCoord) * ubuf.colour;
}
