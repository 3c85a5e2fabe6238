#[derive(KestrionAvroDecode)]
pub enum Commands {
    #[kestrion_request]
    #[kestrion_next_response(Get)]
    Get(u8),
    #[kestrion_response]
    Status(u8),
}
