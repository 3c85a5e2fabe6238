#[derive(KestrionAvroDecode)]
pub enum Commands {
    #[kestrion_request]
    Get(u8),
    #[kestrion_response]
    #[kestrion_next_request(get)]
    Status(u8),
}
